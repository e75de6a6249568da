#pragma once
// The battle counter as the view contract takes it; a marker that declares nothing.
namespace sproutfall::scene::battle::system {

class TimeCountPeek {
public:
    virtual ~TimeCountPeek() = default;
};

}  // namespace sproutfall::scene::battle::system
