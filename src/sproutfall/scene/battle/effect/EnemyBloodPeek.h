#pragma once
// A blood stain as the view sees it; it declares nothing: the view reads the stain's fields.
namespace sproutfall::scene::battle::effect {

class EnemyBloodPeek {
public:
    virtual ~EnemyBloodPeek() = default;
};

}  // namespace sproutfall::scene::battle::effect
