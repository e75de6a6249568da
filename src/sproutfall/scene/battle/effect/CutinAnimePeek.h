#pragma once
// An enemy cut-in as its view sees it; it declares nothing: the view reads the cut-in's nowFrame.
namespace sproutfall::scene::battle::effect {

class CutinAnimePeek {
public:
    virtual ~CutinAnimePeek() = default;
};

}  // namespace sproutfall::scene::battle::effect
