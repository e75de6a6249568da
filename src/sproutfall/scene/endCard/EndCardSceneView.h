#pragma once
// The end card's view: the card on the classic layer, shown one frame per drawn frame up to its
// last, which it then holds; a touch of the screen that ends from the 45th frame on leaves. The
// back key is taken and does nothing.
#include <cstdint>
#include <memory>

#include "platform/classic/MovieClip.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/endCard/EndCardSceneViewOrder.h"

namespace sproutfall::scene::endCard {

class EndCardSceneView : public clipweaveView::ClipweaveViewScene, public EndCardSceneViewOrder {
    LATTIX_GEAR_META(EndCardSceneView)
public:
    // The card of the stage-20 clear, and the one of every other stage that leads here.
    static constexpr const char* STAGE20_CARD = "EndCardMc";
    static constexpr const char* OTHER_CARD = "EndCard2Mc";

    void run();
    void draw();
    void changeMC(const lattix::util::EnumValue& stage) override;
    // A touch of the GPU stage that reached its end.
    void touchEnded();
    std::string toString() const override { return "[object EndCardSceneView]"; }

    // The card's frame last shown; 0 before the first draw.
    int32_t playhead = 0;
    platform::classic::MovieClipPtr card;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
};

}  // namespace sproutfall::scene::endCard
