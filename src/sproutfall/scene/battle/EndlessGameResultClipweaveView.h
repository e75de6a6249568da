#pragma once
// The endless run's result over the battle view: its timeline over 60 frames, the kills, the
// run's points, the bonus and the counted total one after the other, then the share and OK
// buttons.
#include <cstdint>
#include <functional>

#include "sproutfall/scene/battle/GameResultClipweaveView.h"

namespace sproutfall::scene::battle {

class EndlessGameResultClipweaveView : public GameResultClipweaveView {
public:
    static constexpr const char* KEY = "GameResult\\texture\\GameResultEndless";

    EndlessGameResultClipweaveView(platform::gpu::SpritePtr layer_, int32_t endlessStageNowScore_,
                                   int32_t endlessStageNowHunt_, int32_t bonusScore_,
                                   std::function<void()> sureCallback_, std::function<void()> twitCallBack_);

    std::string toString() const override { return "[object EndlessGameResultClipweaveView]"; }

    int32_t endlessStageNowScore;
    int32_t endlessStageNowHunt;
    int32_t bonusScore;
};

}  // namespace sproutfall::scene::battle
