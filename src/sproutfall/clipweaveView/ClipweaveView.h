#pragma once
// The view root: owns the game's display layers, starts the GPU engine, swaps view scenes when a
// logic scene asks, forwards the four frame phases to the current view scene and turns the
// platform's activation, first-tap and GPU-context events into inputs for the logic.
#include <memory>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/state/StateSwitcherGear.h"
#include "platform/gpu/Rendra.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/context/View.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::clipweaveView {

class ClipweaveViewRendraInitialize;

class ClipweaveView : public lattix::core::StateSwitcherGearHolderImpl, public context::View {
    LATTIX_GEAR_META(ClipweaveView)
public:
    // View
    void update() override;
    void setContext(const platform::gpu::SpritePtr& layer) override { viewLayer = layer; }
    void inputUpdate() override;
    void draw() override;
    void asyncUpdate() override;
    // LogicToView
    void setDeactiveLock(bool locked) override { deactiveLock = locked; }
    void restart() override { myRendra_context3dCreate(); }
    std::shared_ptr<context::ViewSceneOrder> changeScene(const lattix::util::EnumValue& kind) override;

    void diffusible(lattix::core::GearDiffuseTool& tool);
    std::string toString() const override { return "[object ClipweaveView]"; }

    // The view scene of a kind, by the kind's index; the battle kinds' parameter is not passed on.
    static std::shared_ptr<ClipweaveViewScene> makeScene(const lattix::util::EnumValue& kind);

    std::shared_ptr<ClipweaveViewScene> currentScene() const {
        return std::dynamic_pointer_cast<ClipweaveViewScene>(state);
    }

    platform::gpu::SpritePtr viewLayer;
    platform::gpu::SpritePtr gameLayer;
    platform::gpu::SpritePtr flashLayer;
    platform::gpu::SpritePtr adLayer;
    platform::gpu::Rendra* myRendra = nullptr;
    platform::gpu::Stage* rendraStage = nullptr;
    std::shared_ptr<ClipweaveViewRendraInitialize> rendraInitialize;
    std::shared_ptr<GeneralContainer> generalContainer;
    bool isWaitingFirstTap = false;
    bool isRendraStopHere = false;
    bool deactiveLock = false;
    std::shared_ptr<context::ViewToHook> hook;
    std::shared_ptr<config::DevConfig> devConfig;

private:
    void myRendra_context3dCreate();
    void rendraInitialize_DrawHandler();
    void rendraInitialize_completeHandler();
    void tapFirstAfterActivated();
};

}  // namespace sproutfall::clipweaveView
