#pragma once
// The defeat's result over the battle view: its timeline over 60 frames, the play score, the
// bonus, the counted total and a hint one after the other, then the share and OK buttons.
#include <cstdint>
#include <functional>
#include <string>

#include "sproutfall/scene/battle/GameResultClipweaveView.h"

namespace sproutfall::scene::battle {

class GameResultLoseClipweaveView : public GameResultClipweaveView {
public:
    static constexpr const char* KEY = "GameResult\\texture\\GameResultLose";

    GameResultLoseClipweaveView(platform::gpu::SpritePtr layer_, int32_t playScore_, int32_t bonusScore_,
                                std::string hint_, std::function<void()> sureCallback_,
                                std::function<void()> twitCallBack_);

    std::string toString() const override { return "[object GameResultLoseClipweaveView]"; }

    int32_t playScore;
    int32_t bonusScore;
    std::string hint;
};

}  // namespace sproutfall::scene::battle
