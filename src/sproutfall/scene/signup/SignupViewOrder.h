#pragma once
// What the sign-up scene asks of the view it was given: a wait indicator while a request is under
// way, and the failure dialog whose button tries again.
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::signup {

class SignupViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void showWaitDialog() = 0;
    virtual void showFailDialog() = 0;
    virtual void hideWaitDialog() = 0;
    virtual void hideFailDialog() = 0;
};

}  // namespace sproutfall::scene::signup
