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
    GameClearScene(std::shared_ptr<context::ViewSceneOrder> view_, int32_t playCount_, int32_t stageScore_,
                   int32_t bonusScore_, bool playCountNorm_, const lattix::util::EnumValue& stage_)
        : view(std::move(view_)),
          playCount(playCount_),
          stageScore(stageScore_),
          bonusScore(bonusScore_),
          playCountNorm(playCountNorm_),
          stage(stage_) {}

    std::shared_ptr<context::ViewSceneOrder> view;
    int32_t playCount;
    int32_t stageScore;
    int32_t bonusScore;
    bool playCountNorm;
    lattix::util::EnumValue stage;
};

}  // namespace sproutfall::scene::gameResult
