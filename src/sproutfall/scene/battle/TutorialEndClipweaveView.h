#pragma once
// The tutorial's end over the tutorial battle view: its timeline over 36 frames, then the OK
// button alone from frame 26.
#include <functional>

#include "sproutfall/scene/battle/GameResultClipweaveView.h"

namespace sproutfall::scene::battle {

class TutorialEndClipweaveView : public GameResultClipweaveView {
public:
    static constexpr const char* KEY = "GameResult\\texture\\GameResultTutorial";

    TutorialEndClipweaveView(platform::gpu::SpritePtr layer_, std::function<void()> callback_);

    std::string toString() const override { return "[object TutorialEndClipweaveView]"; }
};

}  // namespace sproutfall::scene::battle
