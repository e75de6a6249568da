#pragma once
// The grenade flick as its icon sees it; it declares nothing: the icon reads iconPoint and flickAttackPossession of the FlickAttack behind it.
namespace sproutfall::scene::battle::attack {

class FlickAttackPeek {
public:
    virtual ~FlickAttackPeek() = default;
};

}  // namespace sproutfall::scene::battle::attack
