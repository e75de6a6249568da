#pragma once
// The credits' view: the staff credits picture, 60 units wider than the stage on each side, under
// the screen clip Credits with its back button, on the classic layer; the back button and the
// hardware back key both click and send BackScene. The GPU layer is left alone.
#include <memory>
#include <string>

#include "platform/classic/MovieClip.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/credits/CreditsViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::credits {

class CreditsSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public CreditsViewOrder {
    LATTIX_GEAR_META(CreditsSceneClipweaveView)
public:
    static constexpr const char* SCREEN_CLIP = "Credits";
    // Where the picture's top-left corner stands; defined with the other fixed numbers.
    static const double IMAGE_X;
    static const double IMAGE_Y;

    void run();
    void onClickBackButton();
    std::string toString() const override { return "[object CreditsSceneClipweaveView]"; }

    // The click sound's own manager, so that the logic's requests do not silence it.
    std::shared_ptr<util::SoundManager> soundManager;
    platform::classic::MovieClipPtr sceneClip;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
};

}  // namespace sproutfall::scene::credits
