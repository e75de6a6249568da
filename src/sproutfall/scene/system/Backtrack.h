#pragma once
// The back-navigation stack of the menu screens.
#include <string>
#include <vector>

#include "lattix/util/Object.h"

namespace sproutfall::scene::system {

class IBacktrack {
public:
    virtual ~IBacktrack() = default;
};

class Backtrack : public IBacktrack, public lattix::util::Object {
public:
    // The scene classes to go back to, by qualified name, oldest first.
    std::vector<std::string> scenes;
    std::string toString() const override { return "[object Backtrack]"; }
};

}  // namespace sproutfall::scene::system
