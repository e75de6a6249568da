#pragma once
// What the grenade flick tells its icon.
namespace sproutfall::scene::battle::attack {

class FlickAttackViewOrder {
public:
    virtual ~FlickAttackViewOrder() = default;
    virtual void callGrenadeIconVisible(bool visible) = 0;
};

}  // namespace sproutfall::scene::battle::attack
