#pragma once
// The battle clock and the scores handed to the result scene. Not built yet: the clock stands
// still and no score is worked out.
#include <cstdint>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace sproutfall::scene::battle::system {

class GameScore : public lattix::core::GearHolderImpl {
public:
    virtual void update() {}
    virtual void calcStageClearScore(GameOverKind::Index kind) { (void)kind; }

    int32_t playCountFrame = 0;
    int32_t playCount = 0;
    int32_t normPlayCount = 0;
    bool playCountNorm = false;
    int32_t stageScore = 0;
    int32_t playScore = 0;
    int32_t bonusScore = 0;
};

}  // namespace sproutfall::scene::battle::system
