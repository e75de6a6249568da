#pragma once
// The result scene after a defeat in an endless stage; it keeps the battle view. Not built yet:
// it holds what the battle handed it and does nothing.
#include <cstdint>
#include <memory>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/LogicScene.h"

namespace sproutfall::scene::gameResult {

class EndlessGameEndScene : public context::LogicScene {
public:
    EndlessGameEndScene(const lattix::util::EnumValue& stage_, std::shared_ptr<context::ViewSceneOrder> view_,
                        int32_t endlessScore_, int32_t endlessKillCount_, int32_t bonusScore_)
        : stage(stage_),
          view(std::move(view_)),
          endlessScore(endlessScore_),
          endlessKillCount(endlessKillCount_),
          bonusScore(bonusScore_) {}

    lattix::util::EnumValue stage;
    std::shared_ptr<context::ViewSceneOrder> view;
    int32_t endlessScore;
    int32_t endlessKillCount;
    int32_t bonusScore;
};

}  // namespace sproutfall::scene::gameResult
