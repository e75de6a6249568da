#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"

namespace sproutfall::scene::battle {

GameResultLoseClipweaveView::GameResultLoseClipweaveView(platform::gpu::SpritePtr layer_, int32_t playScore_,
                                                         int32_t bonusScore_, std::string hint_,
                                                         std::function<void()> sureCallback_,
                                                         std::function<void()> twitCallBack_)
    : GameResultClipweaveView(std::move(layer_), KEY, 60,
                              {
                                  {std::to_string(playScore_), 28, 0xFFFFFF, true, 327, 380, 30},
                                  {std::to_string(bonusScore_), 28, 0xFFFFFF, true, 327, 430, 35},
                                  {"", 36, 0xFFFFFF, true, 337, 478, 40},
                                  {hint_, 18, 0xFFFFFF, false, 40, 600, 45},
                              },
                              2, 673, 106, 270, 50, std::move(sureCallback_), std::move(twitCallBack_)),
      playScore(playScore_),
      bonusScore(bonusScore_),
      hint(std::move(hint_)) {
    totalScore = int32_t(uint32_t(playScore) + uint32_t(bonusScore));
}

}  // namespace sproutfall::scene::battle
