#pragma once
// The battle loading scene's view: the loading picture centred on the game layer; on its second
// asynchronous update, when a whole frame has shown the picture, it tells the logic it has drawn,
// and 1 ms after the logic starts its ready step it answers that it is ready.
#include <cstdint>
#include <memory>

#include "platform/gpu/Image.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/scene/battleReady/BattleReadyViewOrder.h"

namespace sproutfall::scene::battleReady {

class BattleReadyClipweaveView : public clipweaveView::ClipweaveViewScene, public BattleReadyViewOrder {
    LATTIX_GEAR_META(BattleReadyClipweaveView)
public:
    void run();
    void asyncUpdate();
    void startViewReady() override;
    void initialize(const lattix::util::EnumValue& selectStage) override;
    void displayTutorial(int32_t page) override;
    std::string toString() const override { return "[object BattleReadyClipweaveView]"; }

    // Asynchronous updates since the view started.
    int32_t frameCount = 0;
    std::shared_ptr<platform::gpu::Image> loadingImage;
};

}  // namespace sproutfall::scene::battleReady
