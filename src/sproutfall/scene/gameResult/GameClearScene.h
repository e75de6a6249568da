#pragma once
// The result scene after a clear; it keeps the battle view. Not built yet: it holds what the
// battle handed it and does nothing.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"

namespace sproutfall::scene::gameResult {

class GameClearScene : public context::LogicScene {
public:
    GameClearScene(std::shared_ptr<context::ViewSceneOrder> view, int32_t playCount, int32_t stageScore,
                   int32_t bonusScore, bool playCountNorm, const lattix::util::EnumValue& stage)
        : view(std::move(view)),
          playCount(playCount),
          stageScore(stageScore),
          bonusScore(bonusScore),
          playCountNorm(playCountNorm),
          stage(stage) {}

    std::shared_ptr<context::ViewSceneOrder> view;
    int32_t playCount;
    int32_t stageScore;
    int32_t bonusScore;
    bool playCountNorm;
    lattix::util::EnumValue stage;
};

}  // namespace sproutfall::scene::gameResult
