#pragma once
// The shared player of sound effects and music that every part of the game asks to play by kind.
#include <memory>

#include "lattix/util/Object.h"

namespace sproutfall::context {
class GlobalStatus;
}

namespace sproutfall::util {

class SoundManager : public lattix::util::Object {
public:
    // Shared by every instance: the save record in it holds the sound switches.
    static std::shared_ptr<context::GlobalStatus> globalStatus;

    // The application went to the background: music stops and is remembered.
    void pauseBgm();
    // The first tap after coming back: the remembered music starts again.
    void resumeBgm();

    bool stoppedByDeactivate() const { return stoppedByDeactivate_; }

private:
    bool stoppedByDeactivate_ = false;
};

}  // namespace sproutfall::util
