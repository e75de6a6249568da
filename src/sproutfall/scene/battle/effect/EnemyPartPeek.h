#pragma once
// A flying part as its view sees it; it declares nothing: the view reads the part's fields.
namespace sproutfall::scene::battle::effect {

class EnemyPartPeek {
public:
    virtual ~EnemyPartPeek() = default;
};

}  // namespace sproutfall::scene::battle::effect
