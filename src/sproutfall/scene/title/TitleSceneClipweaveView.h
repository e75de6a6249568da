#pragma once
// The title's view: the title clip on the classic layer with its version text and four buttons,
// each with its own click sound; in builds other than the release, a label of the build kind and,
// when switched on, a debug panel that rewrites the progress held in memory.
#include <memory>
#include <optional>
#include <string>

#include "debugpanel/PanelkitLattixContainer.h"
#include "platform/classic/MovieClip.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/scene/title/TitleViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::scene::title {

class TitleSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public TitleViewOrder {
    LATTIX_GEAR_META(TitleSceneClipweaveView)
public:
    static constexpr const char* TITLE_CLIP = "Title";

    void run();
    void showId(const std::optional<std::string>& userId) override;
    std::string toString() const override { return "[object TitleSceneClipweaveView]"; }

    // The debug buttons, by their labels' order.
    void resetRecord();
    void clearFiveStages();
    void clearNineteenStages();
    void clearAllStages();
    void switchCheatKillCount();

    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<config::DevConfig> devConfig;
    platform::classic::MovieClipPtr titleClip;
    // The button sounds' own manager, so that the logic's requests do not silence them.
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<debugpanel::PanelkitLattixContainer> debugPanel;
    debugpanel::controls::PushButtonPtr cheatButton;

private:
    void addBuildKindLabel();
    void addDebugPanel();
};

}  // namespace sproutfall::scene::title
