#pragma once
// What the power-up scene asks of its view: draw a tab from the live upgrade state.
#include "lattix/util/EnumValue.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::powerUp {

class PowerUpViewOrder : public virtual context::ViewSceneOrder {
public:
    // The state is the save record's own, read whenever the view draws or opens a dialog.
    virtual void updateByVillageStatus(const data::VillageStateusPeek& peek, const lattix::util::EnumValue& tab) = 0;
};

}  // namespace sproutfall::scene::powerUp
