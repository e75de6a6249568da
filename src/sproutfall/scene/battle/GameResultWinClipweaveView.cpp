/*
 * Passes the clear's time, score and bonus to the shared overlay base, choosing between two
 * timelines that share one layout.
 */
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"

#include <string>

#include "sproutfall/scene/battle/_GameResultClipweaveView/Layouts.h"

namespace sproutfall::scene::battle {

// norm_ changes only the timeline key, so both timelines have to suit the WIN layout's frames. The
// time stays out of the total: time 95, score 200 and bonus 50 count up to 250.
GameResultWinClipweaveView::GameResultWinClipweaveView(platform::gpu::SpritePtr layer_, int32_t clearTime_,
                                                       int32_t clearScore_, int32_t bonusScore_, bool norm_,
                                                       std::function<void()> sureCallback_,
                                                       std::function<void()> twitCallBack_)
    : GameResultClipweaveView(
          std::move(layer_), norm_ ? NORM_KEY : KEY, _GameResultClipweaveView::WIN,
          {std::to_string(clearTime_), std::to_string(clearScore_), std::to_string(bonusScore_), ""}, clearScore_,
          bonusScore_, std::move(sureCallback_), std::move(twitCallBack_)),
      clearTime(clearTime_),
      clearScore(clearScore_),
      bonusScore(bonusScore_),
      norm(norm_) {}

}  // namespace sproutfall::scene::battle
