#pragma once
// Every type a record log of this game may name: the framework's own, the logic's snapshot, the
// application-wide inputs, and what each scene family registers for its own inputs.
#include "lattix/util/serial/TypeRegistry.h"

namespace sproutfall::context::reproduce {

class RecordLogTypes {
public:
    static lattix::util::serial::TypeRegistry& registry();
};

}  // namespace sproutfall::context::reproduce
