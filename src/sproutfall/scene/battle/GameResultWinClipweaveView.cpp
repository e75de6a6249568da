#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"

namespace sproutfall::scene::battle {

GameResultWinClipweaveView::GameResultWinClipweaveView(platform::gpu::SpritePtr layer_, int32_t clearTime_,
                                                       int32_t clearScore_, int32_t bonusScore_, bool norm_,
                                                       std::function<void()> sureCallback_,
                                                       std::function<void()> twitCallBack_)
    : GameResultClipweaveView(std::move(layer_), norm_ ? NORM_KEY : KEY, 70,
                              {
                                  {std::to_string(clearTime_), 32, 0x000000, false, 260, 376, 25},
                                  {std::to_string(clearScore_), 28, 0xFFFFFF, false, 267, 489, 40},
                                  {std::to_string(bonusScore_), 28, 0xFFFFFF, true, 327, 538, 45},
                                  {"", 36, 0xFFFFFF, true, 337, 588, 50},
                              },
                              3, 673, 106, 270, 60, std::move(sureCallback_), std::move(twitCallBack_)),
      clearTime(clearTime_),
      clearScore(clearScore_),
      bonusScore(bonusScore_),
      norm(norm_) {
    totalScore = int32_t(uint32_t(clearScore) + uint32_t(bonusScore));
}

}  // namespace sproutfall::scene::battle
