#pragma once
// The stage select's view: the menu background, a touch-scrolled list with one row per available
// stage on the GPU layer, and the screen clip with the back, options, power-up and challenge
// buttons, the scroll arrows and the notice badges on the classic layer over it. It builds itself
// over its first frames behind the loading image, opens the screen's dialogs and turns every tap
// into an input for the scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/scene/stageSelect/StageSelectViewOrder.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/ui/ButtonClipWrapper.h"
#include "sproutfall/ui/ButtonSet.h"
#include "sproutfall/ui/ScrollingList.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::mission {
class StageInfo;
}

namespace sproutfall::scene::stageSelect {

class StageSelectSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public StageSelectViewOrder {
    LATTIX_GEAR_META(StageSelectSceneClipweaveView)
public:
    // One row of the list: its button, its contents and the stage's detail.
    using ButtonSet = ui::ButtonSet<const mission::StageDetail>;

    // The endless rows stand further right, their leaderboard buttons at the list's usual x.
    static constexpr double EXTRA_BUTTON_BASE_X = 104;

    // The pictures of the run-time atlas.
    static constexpr const char* ATLAS_BUTTON_NORMAL_UP = "button-normal-up";
    static constexpr const char* ATLAS_BUTTON_NORMAL_DOWN = "button-normal-down";
    static constexpr const char* ATLAS_BUTTON_TUTORIAL_UP = "button-tutorial-up";
    static constexpr const char* ATLAS_BUTTON_TUTORIAL_DOWN = "button-tutorial-down";
    static constexpr const char* ATLAS_BUTTON_EXTRA_UP = "button-extra-up";
    static constexpr const char* ATLAS_BUTTON_EXTRA_DOWN = "button-extra-down";
    static constexpr const char* ATLAS_BUTTON_GP_UP = "button-googlePlay-up";
    static constexpr const char* ATLAS_BUTTON_GP_DOWN = "button-googlePlay-down";
    static constexpr const char* ATLAS_KILLCOUNT = "killCount-text";
    static constexpr const char* ATLAS_CLEAR = "clear-message";
    static constexpr const char* ATLAS_STAR_NONE = "star-none";
    static constexpr const char* ATLAS_STAR_SILVER = "star-silver";
    static constexpr const char* ATLAS_STAR_GOLD = "star-gold";
    static constexpr const char* ATLAS_NUM_WHITE_BIG = "number-white-big";
    static constexpr const char* ATLAS_NUM_WHITE_BIG_EMPTY = "number-white-big-empty";
    static constexpr const char* ATLAS_NUM_WHITE = "number-white";
    static constexpr const char* ATLAS_NUM_WHITE_EXTRA = "number-white-extra";
    static constexpr const char* ATLAS_NUM_BLACK = "number-black";
    static constexpr const char* ATLAS_NUM_RED = "number-red";
    static constexpr const char* ATLAS_NOTICE = "notice-icon";

    // The authored clips and the description of the parts clip's pictures.
    static constexpr const char* SCREEN_CLIP = "StageSelect";
    static constexpr const char* PARTS_CLIP = "StageButtonParts";
    static constexpr const char* TITLE_CELL_CLIP = "StageButtonPartsTitle";
    static constexpr const char* ATLAS_DESCRIPTION_ITEM = "picture.StageSelectButtonAtlus";

    StageSelectSceneClipweaveView();

    // StageSelectViewOrder
    void waitInputForFewFrames() override;
    void stageShortageWarning(int32_t cost) override;
    void stageConsumptionSelection(int32_t cost, const lattix::util::EnumValue& stage) override;
    void showRendraViewOnUIReady();
    void showFlashViewOnUIReady();
    void run();
    void readyTextureAtlas(mission::StageInfo& stageInfo);
    void onTapGPButton_endless2();
    void onTapGPButton_endless1();
    void notice(challenge::date::ChallengeListPeek2& challenges,
                const powerUp::data::VillageStateusPeek& village) override;
    void initStageSelectButton(mission::StageInfo& stageInfo, challenge::date::ChallengeListPeek2& challenges);
    void init();
    void guideToReview() override;
    void draw();
    void descriptionOfChange() override;
    void changeTitleSelectSceneButton_click();
    void changePowerButton_click();
    void changeGameOptionSceneButton_click();
    void changeChallengeButton_click();
    void async();
    std::string toString() const override { return "[object StageSelectSceneClipweaveView]"; }

    platform::classic::MovieClipPtr stageSelect;
    // The list of stages, with its pane, atlas and scroll state.
    ui::ScrollingList scrollList;
    std::vector<ButtonSet> stageSelectButtons;
    platform::gpu::ButtonPtr googlePlayButton;
    std::unique_ptr<ui::ButtonClipWrapper> powerUpButtonWrapper;
    std::unique_ptr<ui::ButtonClipWrapper> challengeButtonWrapper;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    platform::gpu::SpritePtr bgSprite;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<context::GlobalStatus> globalStatus;

private:
    // The row's pictures by its kind and clear status; false when the status is none of its kind's.
    bool fillRow(platform::gpu::Sprite& contents, const mission::StageDetail& detail, int stageCount,
                 challenge::date::ChallengeListPeek2& challenges);
    void onTapStageButton(size_t row);
    void setRowsEnabled(bool enabled);
    // Shows a dialog over the screen, keeping the GPU layer from touches until it closes; the
    // view's end closes it if it is still open.
    template <class Dialog>
    void openDialog(const std::shared_ptr<Dialog>& dialog);
    // The sound of a control, then its input.
    void send(const lattix::util::EnumValue& se, const lattix::util::EnumValue& input);
    std::string costMessage(int32_t cost) const;

    platform::gpu::ImagePtr loadingImage_;
    // One per dialog opened: whether it is still open, closing it first when asked.
    std::vector<std::function<bool(bool closing)>> dialogs_;
};

}  // namespace sproutfall::scene::stageSelect
