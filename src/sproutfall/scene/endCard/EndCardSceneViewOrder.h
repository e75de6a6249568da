#pragma once
// What the end card scene asks of its view.
#include "lattix/util/EnumValue.h"
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::endCard {

class EndCardSceneViewOrder : public virtual context::ViewSceneOrder {
public:
    // Chooses the card for the stage whose result led here, puts it on the classic layer and
    // centres it on the 480 x 800 stage.
    virtual void changeMC(const lattix::util::EnumValue& stage) = 0;
};

}  // namespace sproutfall::scene::endCard
