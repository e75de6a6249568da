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
    // Where going back leads when nothing was pushed.
    static constexpr const char* TITLE_SCENE = "sproutfall.scene.title.TitleScene";

    // The scene classes to go back to, by qualified name, oldest first.
    std::vector<std::string> scenes;

    // Takes the newest scene off the stack; the title's when the stack is empty, so that going
    // back always leads to a screen.
    std::string pop() {
        if (scenes.empty()) return TITLE_SCENE;
        std::string last = std::move(scenes.back());
        scenes.pop_back();
        return last;
    }

    std::string toString() const override { return "[object Backtrack]"; }
};

}  // namespace sproutfall::scene::system
