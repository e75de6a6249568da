#pragma once
// The base of every battle object: a node of the battle's gear tree with a ground position, a
// height, a shadow switch and a mirror sign, which the object's view reads to draw it.
#include <cstdint>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"

namespace sproutfall::scene::battle {

class Entity : public lattix::core::GearHolderImpl {
public:
    Entity() = default;

    // Where the object stands on the ground (480 x 800 stage, y down); its shadow goes here.
    platform::geom::Point point;
    // Added to the point's y where the body is drawn: a negative height lifts the body.
    double z = 0;
    bool isShadowDisplay = true;
    // 1 as drawn, -1 mirrored left to right.
    int32_t displayReverse = 1;
};

}  // namespace sproutfall::scene::battle
