#pragma once
// The reader's registry for the structure and timeline maps: every record class and enumeration
// that the animation data is stored under.
#include "lattix/util/serial/TypeRegistry.h"

namespace sproutfall::clipweave {

class StoredTypes {
public:
    static const lattix::util::serial::TypeRegistry& registry();
};

}  // namespace sproutfall::clipweave
