#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"

#include <string>

namespace sproutfall::scene::battle {

EndlessGameResultClipweaveView::EndlessGameResultClipweaveView(platform::gpu::SpritePtr layer_,
                                                               int32_t endlessStageNowScore_,
                                                               int32_t endlessStageNowHunt_, int32_t bonusScore_,
                                                               std::function<void()> sureCallback_,
                                                               std::function<void()> twitCallBack_)
    : GameResultClipweaveView(std::move(layer_), KEY, 60,
                              {
                                  {std::to_string(endlessStageNowHunt_), 36, 0xFF1252, true, 173, 367, 26},
                                  {std::to_string(endlessStageNowScore_), 28, 0xFFFFFF, true, 368, 379, 31},
                                  {std::to_string(bonusScore_), 28, 0xFFFFFF, true, 327, 432, 36},
                                  {"", 36, 0xFFFFFF, true, 337, 530, 41},
                              },
                              3, 647, 115, 259, 51, std::move(sureCallback_), std::move(twitCallBack_)),
      endlessStageNowScore(endlessStageNowScore_),
      endlessStageNowHunt(endlessStageNowHunt_),
      bonusScore(bonusScore_) {
    totalScore = int32_t(uint32_t(endlessStageNowScore) + uint32_t(bonusScore));
}

}  // namespace sproutfall::scene::battle
