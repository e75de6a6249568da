#pragma once
// The base of every view scene: draws one screen on the shared layers, does its per-frame work
// from four lists the view root runs, and sends the player's actions to the logic through Hook.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/state/StateGear.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::clipweaveView {

class ClipweaveViewScene : public lattix::core::StateGearHolderImpl, public virtual context::ViewSceneOrder {
    LATTIX_GEAR_META(ClipweaveViewScene)
public:
    ClipweaveViewScene();

    void runAsyncUpdate() { asyncUpdateDispatcher->execute(LATTIX_POS); }
    void runUpdate() { updateDispatcher->execute(LATTIX_POS); }
    void runInputUpdate() { inputUpdateDispatcher->execute(LATTIX_POS); }
    void runDraw() { drawDispatcher->execute(LATTIX_POS); }

    std::shared_ptr<platform::gpu::Sprite> layer;       // the GPU game layer
    std::shared_ptr<platform::gpu::Sprite> flashLayer;  // the classic layer
    std::shared_ptr<context::ViewToHook> hook;

protected:
    std::shared_ptr<lattix::core::GearDispatcher> asyncUpdateDispatcher;
    std::shared_ptr<lattix::core::GearDispatcher> updateDispatcher;
    std::shared_ptr<lattix::core::GearDispatcher> inputUpdateDispatcher;
    std::shared_ptr<lattix::core::GearDispatcher> drawDispatcher;
};

}  // namespace sproutfall::clipweaveView
