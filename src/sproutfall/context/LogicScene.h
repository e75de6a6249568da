#pragma once
// The base of every scene: its per-frame Update list, its input table, its Deactive list, the link
// to the logic root and the one way to get a view.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/state/StateGear.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::context {

class Logic;

class LogicScene : public lattix::core::StateGearHolderImpl {
    LATTIX_GEAR_META(LogicScene)
public:
    LogicScene();

    void sceneUpdate();
    void sceneDeactive();
    void noticeEvent(const Command& input);
    // Asks the view root for a new view scene of the kind and returns it.
    std::shared_ptr<ViewSceneOrder> changeViewScene(const lattix::util::EnumValue& kind);
    // The start check: a scene must have asked for its view unless it keeps the one before it.
    void bubble();

    std::shared_ptr<Logic> logic;
    bool isChangeViewScene = false;

protected:
    std::shared_ptr<lattix::core::GearDispatcher> updateDispatcher;
    std::shared_ptr<lattix::core::GearDispatcherRedTape> viewInputRedTape;
    std::shared_ptr<lattix::core::GearDispatcher> deactiveDispatcher;
};

}  // namespace sproutfall::context
