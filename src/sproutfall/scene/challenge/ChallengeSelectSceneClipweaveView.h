#pragma once
// The challenge list's view: the screen clip ChallengeSelect (currency, back and trophy buttons,
// scroll arrows) on the classic layer over the touch-scrolled list of the 25 challenges on the
// GPU layer. Each row shows its number, its pre-rendered title and condition and its reward, in
// the look of its state: not met, met and claimable, paid. A claim lights up over its row. The
// list takes touches from the twelfth asynchronous update; the buttons and the back key at once.
#include <memory>
#include <string>
#include <vector>

#include "lattix/util/EnumValue.h"
#include "platform/classic/MovieClip.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/challenge/ChallengeSelectViewOrder.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/ui/ButtonSet.h"
#include "sproutfall/ui/ButtonUpEffect.h"
#include "sproutfall/ui/ScrollingList.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::challenge {

class ChallengeSelectSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public ChallengeSelectViewOrder {
    LATTIX_GEAR_META(ChallengeSelectSceneClipweaveView)
public:
    // One row of the list: its button, its contents and the challenge's own record.
    using ButtonSet = ui::ButtonSet<date::ChallengeListDate>;

    // The pictures of the run-time atlas.
    static constexpr const char* ATLAS_BUTTON_NOTYET = "button-notYet";
    static constexpr const char* ATLAS_BUTTON_COMPLETE_UP = "button-complete-up";
    static constexpr const char* ATLAS_BUTTON_COMPLETE_DOWN = "button-complete-down";
    static constexpr const char* ATLAS_BUTTON_PAID = "button-paid";
    static constexpr const char* ATLAS_NUM_WHITE_BIG = "number-white-big";
    static constexpr const char* ATLAS_NUM_YELLOW = "number-yellow";
    static constexpr const char* ATLAS_NUM_RED = "number-red";
    static constexpr const char* ATLAS_NUM_WHITE = "number-white";
    // The authored clips and the description of the parts clip's pictures.
    static constexpr const char* SCREEN_CLIP = "ChallengeSelect";
    static constexpr const char* PARTS_CLIP = "ChallengeButtonParts";
    static constexpr const char* TITLE_CELL_CLIP = "ChallengeButtonPartsText";
    static constexpr const char* ATLAS_DESCRIPTION_ITEM = "picture.ChallengeSelectButtonAtlus";
    // Asynchronous updates before the list takes touches.
    static constexpr int READY_AFTER = 10;

    void run();
    void async();
    void draw();
    std::string toString() const override { return "[object ChallengeSelectSceneClipweaveView]"; }

    // ChallengeSelectViewOrder
    void initView(date::ChallengeListPeek2& list, const powerUp::data::VillageStateusPeek& status) override;
    void updateView(date::ChallengeListPeek2& list, const powerUp::data::VillageStateusPeek& status) override;

    void onClickBackButton();
    void onClickTrophyButton();

    platform::classic::MovieClipPtr sceneClip;
    // The list of challenges, with its pane, atlas and scroll state.
    ui::ScrollingList scrollList;
    std::vector<ButtonSet> stageSelectButtons;
    std::unique_ptr<ui::ButtonUpEffect> lightEffect;
    // The sounds' own manager, so that the logic's requests do not silence them.
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    std::shared_ptr<device::BackKeyAction> backKeyAction;

private:
    // Met and not yet paid: the only rows that take a tap.
    static bool claimable(const date::ChallengeListDate& record);
    void onTapRow(size_t row, const lattix::util::EnumValue& kind);
    void sound(const lattix::util::EnumValue& se);
    void listen(const char* name, void (ChallengeSelectSceneClipweaveView::*handler)());
};

}  // namespace sproutfall::scene::challenge
