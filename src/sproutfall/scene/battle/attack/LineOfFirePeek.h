#pragma once
// The aim cone as its view sees it; it declares nothing: the view reads visibleState, aimingAngle and angle of the LineOfFire behind it.
namespace sproutfall::scene::battle::attack {

class LineOfFirePeek {
public:
    virtual ~LineOfFirePeek() = default;
};

}  // namespace sproutfall::scene::battle::attack
