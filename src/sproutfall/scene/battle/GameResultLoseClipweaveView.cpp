/*
 * Passes the defeat's score, bonus and hint to the shared overlay base, which does the building,
 * timing and counting.
 */
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"

#include <string>

#include "sproutfall/scene/battle/_GameResultClipweaveView/Layouts.h"

namespace sproutfall::scene::battle {

// The hint is copied into the text list and moved into the member afterwards. Bases are
// initialised before members, so the base still receives the full string.
GameResultLoseClipweaveView::GameResultLoseClipweaveView(platform::gpu::SpritePtr layer_, int32_t playScore_,
                                                         int32_t bonusScore_, std::string hint_,
                                                         std::function<void()> sureCallback_,
                                                         std::function<void()> twitCallBack_)
    : GameResultClipweaveView(std::move(layer_), KEY, _GameResultClipweaveView::LOSE,
                              {std::to_string(playScore_), std::to_string(bonusScore_), "", hint_}, playScore_,
                              bonusScore_, std::move(sureCallback_), std::move(twitCallBack_)),
      playScore(playScore_),
      bonusScore(bonusScore_),
      hint(std::move(hint_)) {}

}  // namespace sproutfall::scene::battle
