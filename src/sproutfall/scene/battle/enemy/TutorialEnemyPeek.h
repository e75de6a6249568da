#pragma once
// What the tutorial scarecrow's view reads: the frame of its clip; the view also reads point and z.
#include <cstdint>

namespace sproutfall::scene::battle::enemy {

class TutorialEnemyPeek {
public:
    virtual ~TutorialEnemyPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::enemy
