#pragma once
// The clear's result over the battle view: its timeline over 70 frames (the target-time artwork
// when the target was met), the clear time, the clear score, the bonus and the counted total one
// after the other, then the share and OK buttons.
#include <cstdint>
#include <functional>

#include "sproutfall/scene/battle/GameResultClipweaveView.h"

namespace sproutfall::scene::battle {

class GameResultWinClipweaveView : public GameResultClipweaveView {
public:
    static constexpr const char* KEY = "GameResult\\texture\\GameResultWin";
    static constexpr const char* NORM_KEY = "GameResult\\texture\\GameResultWinNorm";

    GameResultWinClipweaveView(platform::gpu::SpritePtr layer_, int32_t clearTime_, int32_t clearScore_,
                               int32_t bonusScore_, bool norm_, std::function<void()> sureCallback_,
                               std::function<void()> twitCallBack_);

    std::string toString() const override { return "[object GameResultWinClipweaveView]"; }

    int32_t clearTime;
    int32_t clearScore;
    int32_t bonusScore;
    bool norm;
};

}  // namespace sproutfall::scene::battle
