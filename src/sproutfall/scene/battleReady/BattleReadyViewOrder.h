#pragma once
// What the battle loading scene asks of its view: the stage to show (nothing is shown for it),
// the tutorial page (nothing either), and the ready step that the view answers with
// ViewReadyComplete.
#include <cstdint>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::battleReady {

class BattleReadyViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void startViewReady() = 0;
    virtual void initialize(const lattix::util::EnumValue& selectStage) = 0;
    virtual void displayTutorial(int32_t page) = 0;
};

}  // namespace sproutfall::scene::battleReady
