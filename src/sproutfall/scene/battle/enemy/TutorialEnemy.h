#pragma once
// The scarecrow target of the tutorial battle. Not built yet: a target that stands where it is put.
#include <cstdint>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyPeek.h"

namespace sproutfall::scene::battle::enemy {

class TutorialEnemy : public HitAreaObject, public TutorialEnemyPeek {
public:
    TutorialEnemy(const platform::geom::Point& at, bool withHint) : withHint(withHint) { point = at; }
    int32_t getCurrentFrame() const override { return 1; }

    bool withHint;
};

}  // namespace sproutfall::scene::battle::enemy
