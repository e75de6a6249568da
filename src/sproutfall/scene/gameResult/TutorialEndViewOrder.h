#pragma once
// What the tutorial's end scene asks of the tutorial battle view it keeps: the tutorial-end
// overlay shown, stepped once per logic frame and taken off on OK.
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::gameResult {

class TutorialEndViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateTutorialEnd() = 0;
    virtual void removeTutorialEnd() = 0;
    virtual void displayTutorialEnd() = 0;
};

}  // namespace sproutfall::scene::gameResult
