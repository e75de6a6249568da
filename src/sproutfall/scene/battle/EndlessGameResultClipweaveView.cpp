/*
 * Turns the endless run's three numbers into the texts, score and bonus that the shared overlay
 * base lays out, plays and counts up.
 */
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"

#include <string>

#include "sproutfall/scene/battle/_GameResultClipweaveView/Layouts.h"

namespace sproutfall::scene::battle {

// The base pairs texts with layout entries by index, so the hunt number stands before the score
// here although the parameters come the other way round. It takes no part in the total: a score of
// 100 and a bonus of 30 count up to 130.
EndlessGameResultClipweaveView::EndlessGameResultClipweaveView(platform::gpu::SpritePtr layer_,
                                                               int32_t endlessStageNowScore_,
                                                               int32_t endlessStageNowHunt_, int32_t bonusScore_,
                                                               std::function<void()> sureCallback_,
                                                               std::function<void()> twitCallBack_)
    : GameResultClipweaveView(std::move(layer_), KEY, _GameResultClipweaveView::ENDLESS,
                              {std::to_string(endlessStageNowHunt_), std::to_string(endlessStageNowScore_),
                               std::to_string(bonusScore_), ""},
                              endlessStageNowScore_, bonusScore_, std::move(sureCallback_), std::move(twitCallBack_)),
      endlessStageNowScore(endlessStageNowScore_),
      endlessStageNowHunt(endlessStageNowHunt_),
      bonusScore(bonusScore_) {}

}  // namespace sproutfall::scene::battle
