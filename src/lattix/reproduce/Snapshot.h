#pragma once
// A state snapshot that the logic raises as an input: a replay start point with a display name.
#include <string>

#include "lattix/util/Object.h"

namespace lattix::reproduce {

class Snapshot : public virtual util::Object {
public:
    virtual std::string getDisplayName() const = 0;
};

}  // namespace lattix::reproduce
