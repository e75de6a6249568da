// The challenge list on the real view root: a claim pays once and is capped, each row's look,
// number and reward by its challenge's state, the shared scrolling list with only the claimable
// rows taking taps, the readiness that waits twelve updates while the buttons already work, the
// light over a claimed row, the trophy button and the way back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/gpu/Image.h"
#include "sproutfall/scene/MenuViewFixture.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneClipweaveView.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneInput.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

using namespace sproutfall;
using platform::gpu::Image;
using scene::challenge::ChallengeSelectSceneClipweaveView;
using scene::challenge::ChallengeSelectSceneInput;
using scene::challenge::date::ChallengeList2Content;
using scene::challenge::date::ChallengeListDateKind;
using scene::challenge::date::ChallengeListKind2;
using ::testing::ElementsAre;
using ui::ScrollState;
using util::SeKind;
using View = ChallengeSelectSceneClipweaveView;

namespace {

class ChallengeSelectSceneTest : public menus_test::MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        start();
    }
    static lattix::util::EnumValue kind(ChallengeListKind2::Index k) { return ChallengeListKind2::of(k); }
    // Marks a goal as reached in the save. This has to precede entering the scene, whose rows are
    // built from the save.
    void met(ChallengeListKind2::Index k) {
        record->challengeList->setTrue(kind(k), ChallengeListDateKind::of(ChallengeListDateKind::Condition));
    }
    void paid(ChallengeListKind2::Index k) {
        // A paid challenge is also a met one, so both flags are set, as they would be after a real
        // claim.
        met(k);
        record->challengeList->setTrue(kind(k), ChallengeListDateKind::of(ChallengeListDateKind::Pay));
    }
    std::shared_ptr<View> show() {
        enter("sproutfall.scene.challenge.ChallengeSelectScene");
        // Twelve updates make the list ready for touches. Tests of the time before that enter the
        // scene themselves.
        steps(12);
        return view();
    }
    std::shared_ptr<View> view() const { return viewAs<View>(); }
    platform::gpu::DisplayObject& clipChild(const std::string& path) {
        return view()->sceneClip->child<platform::gpu::DisplayObject>(path);
    }
    // The atlas pictures of a row's contents, each as name@x,y.
    std::vector<std::string> pictures(size_t row) {
        auto v = view();
        // A texture does not know its name, so the atlas is turned round into a map from texture
        // to name. This relies on the rows using the same texture objects that the atlas returns.
        std::map<const platform::gpu::Texture*, std::string> names;
        for (const auto& name : v->scrollList.atlas->getNames())
            names[v->scrollList.atlas->getTexture(name).get()] = name;
        std::vector<std::string> out;
        for (const auto& child : v->stageSelectButtons[row].detailSprite->children()) {
            auto image = std::dynamic_pointer_cast<Image>(child);
            // Children that are not images are left out, so the indices used below count pictures
            // and not children.
            if (!image) continue;
            char at[48];
            std::snprintf(at, sizeof at, "@%g,%g", image->x(), image->y());
            out.push_back(names[image->texture().get()] + at);
        }
        return out;
    }
    // The screen position of a row's middle.
    double rowY(size_t row) { return view()->scrollList.stageSelectButtonLayer->y() + 20 + 95.0 * double(row) + 40; }
    int32_t liter() const { return record->villageStatus->currentLiter; }
};

TEST_F(ChallengeSelectSceneTest, AClaimPaysItsRewardOnceSavesAndRedrawsAndASecondClaimOnlyRedraws) {
    met(ChallengeListKind2::ChallengeNormTime5);
    auto v = show();
    const auto claim = ChallengeSelectSceneInput::selectToPayLiter(kind(ChallengeListKind2::ChallengeNormTime5));
    // The claim is sent straight to the logic, so this test does not depend on touches or on which
    // rows are enabled.
    input(claim);
    EXPECT_EQ(liter(), ChallengeList2Content::backPay(kind(ChallengeListKind2::ChallengeNormTime5)));
    EXPECT_EQ(liter(), 1000);
    EXPECT_TRUE(record->challengeList->get(kind(ChallengeListKind2::ChallengeNormTime5))->payFlag);
    EXPECT_EQ(saves->saved.size(), 1u);
    EXPECT_EQ(v->sceneClip->child<platform::gpu::TextField>("currentLiter").text(), "1000");
    // The paid flag stops a second payment and also a second save, so the balance and the number
    // of saves stay as they were.
    input(claim);
    EXPECT_EQ(liter(), 1000);
    EXPECT_EQ(saves->saved.size(), 1u);
    // A goal not met pays nothing either; both claims rebuilt the rows.
    input(ChallengeSelectSceneInput::selectToPayLiter(kind(ChallengeListKind2::QuillmarkShift)));
    EXPECT_EQ(saves->saved.size(), 1u);
    EXPECT_EQ(liter(), 1000);
    // A rebuild replaces the 25 rows. Rows added to the old ones would show as a larger count.
    EXPECT_EQ(v->stageSelectButtons.size(), 25u);
}

TEST_F(ChallengeSelectSceneTest, AClaimNearTheTopOfTheCurrencyIsCappedAndStillSaved) {
    // From 995000, a reward of 5000 or more passes the limit of 999999. What lies above it is
    // lost, and the challenge still counts as paid.
    record->villageStatus->currentLiter = 995000;
    met(ChallengeListKind2::EndlessStageClear);
    show();
    input(ChallengeSelectSceneInput::selectToPayLiter(kind(ChallengeListKind2::EndlessStageClear)));
    EXPECT_EQ(liter(), 999999);
    EXPECT_EQ(saves->saved.size(), 1u);
    EXPECT_TRUE(record->challengeList->get(kind(ChallengeListKind2::EndlessStageClear))->payFlag);
}

TEST_F(ChallengeSelectSceneTest, EachRowShowsItsStateNumberAndRewardInItsColours) {
    met(ChallengeListKind2::FirstGrenade);
    paid(ChallengeListKind2::PumpkinKiller);
    // A digit's picture number is the digit plus one, and digits are laid from the units leftwards
    // in steps of 11. Row 0 shows 0001, 0006 and 0002 at 206, 195 and 184, which reads as 150.
    auto v = show();
    ASSERT_EQ(v->stageSelectButtons.size(), 25u);
    // Not met: row 1, number centred and scaled, the reward in yellow.
    EXPECT_THAT(pictures(0),
                ElementsAre("button-detail0001@124,0", "number-white-big0002@93.85,13", "number-yellow0001@206,59",
                            "number-yellow0006@195,59", "number-yellow0002@184,59"));
    // Contents shifted by 4 are the pressed-in look, used here for a row that cannot be claimed. A
    // claimable row stands at 0.
    EXPECT_EQ(v->stageSelectButtons[0].detailSprite->x(), 4);
    EXPECT_FALSE(v->stageSelectButtons[0].button->enabled());
    // Met and unpaid: red, standing up, enabled.
    EXPECT_THAT(pictures(1), ElementsAre("button-detail0002@124,0", "number-white-big0003@93.85,13",
                                         "number-red0001@206,59", "number-red0001@195,59", "number-red0003@184,59"));
    EXPECT_EQ(v->stageSelectButtons[1].detailSprite->x(), 0);
    EXPECT_TRUE(v->stageSelectButtons[1].button->enabled());
    // Paid, row 10: white; a two-digit number has its tens at 88 and its units at 99.7.
    const auto pumpkin = pictures(ChallengeListKind2::PumpkinKiller);
    EXPECT_EQ(pumpkin[1], "number-white-big0001@99.7,13");
    EXPECT_EQ(pumpkin[2], "number-white-big0002@88,13");
    EXPECT_EQ(pumpkin[3], "number-white0001@206,59");
    // Being paid disables the row just as an unmet goal does, so a reward can be tapped for once.
    EXPECT_FALSE(v->stageSelectButtons[ChallengeListKind2::PumpkinKiller].button->enabled());
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(v->stageSelectButtons[i].button->y(), 20 + 95.0 * double(i)) << i;
        EXPECT_EQ(v->stageSelectButtons[i].button->alpha(), 1) << i;
    }
    // The rows take 95 * 25 = 2375 pixels and 480 of them are visible at a time, which leaves 1895
    // to scroll.
    EXPECT_EQ(v->scrollList.scrollRange, 95 * 25 - 480);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164);
    step();
    savePicture("challenge-list-top");
}

TEST_F(ChallengeSelectSceneTest, TheListWaitsTwelveUpdatesForTouchesWhileItsButtonsAlreadyWork) {
    met(ChallengeListKind2::FirstPowerUp);
    enter("sproutfall.scene.challenge.ChallengeSelectScene");
    EXPECT_FALSE(root->gameLayer->touchable());
    // One update short of the twelve, so the checks below see the last moment at which the list
    // still ignores touches.
    steps(11);
    EXPECT_EQ(view()->scrollList.scrollState, ScrollState::NotReady);
    // Row 0 is met and its button would accept a claim, but the touch does not get through to the
    // list yet.
    tap(200, rowY(0));
    EXPECT_EQ(liter(), 0);
    tap(clipChild("trophyButton"));
    EXPECT_THAT(*trace, ElementsAre("showAchievements"));
    // One sound for two taps: the ignored tap on the row was silent as well.
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button01)));
    step();
    EXPECT_EQ(view()->scrollList.scrollState, ScrollState::Released);
    EXPECT_TRUE(root->gameLayer->touchable());
    // At the top only the down arrow shows.
    step();
    // The arrows are set by an update of the list once it is ready, hence the extra step before
    // this check.
    EXPECT_TRUE(clipChild("scrollArrowDown").visible());
    EXPECT_FALSE(clipChild("scrollArrowUp").visible());
}

TEST_F(ChallengeSelectSceneTest, ATapThatMovesTenPixelsStillClaimsAndLightsTheRowButASwipeClaimsNothing) {
    met(ChallengeListKind2::FirstPowerUp);
    met(ChallengeListKind2::FirstGrenade);
    auto v = show();
    // Eleven pixels: a swipe, and the row stays unclaimed.
    down(200, rowY(0));
    // Ten pixels is the largest movement that still counts as a tap, so this pair of gestures sits
    // on either side of the limit.
    move(200, rowY(0) + 11);
    up(200, rowY(0) + 11);
    EXPECT_EQ(liter(), 0);
    EXPECT_TRUE(v->stageSelectButtons[0].button->enabled()) << "enabled again at the release";
    // Time for the list to come to rest after the swipe, so that the row's position read next does
    // not change under the tap.
    steps(30);
    runtime.recordedAudio().plays.clear();
    // Read once before the press, because the light's place is compared with it after the claim
    // has rebuilt the rows.
    const double y = rowY(0);
    down(200, y);
    EXPECT_EQ(v->stageSelectButtons[0].detailSprite->x(), 4) << "the pressed look";
    move(210, y + 10);
    up(210, y + 10);
    // The reward of row 0 alone: row 1 was claimable too and stays unpaid.
    EXPECT_EQ(liter(), 150);
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button02)));
    // The rows were rebuilt before the light started, over the claimed row.
    const auto& light = *v->lightEffect->clip();
    EXPECT_TRUE(light.visible());
    EXPECT_EQ(light.x(), 120);
    // The light stands at the claimed row's place on the screen, which the rebuild did not shift.
    EXPECT_EQ(light.y(), y);
    // The white digits are the look of a paid row, so the rebuilt list already shows the claim.
    EXPECT_EQ(pictures(0)[2], "number-white0001@206,59");
    EXPECT_FALSE(v->stageSelectButtons[0].button->enabled());
    EXPECT_TRUE(v->stageSelectButtons[1].button->enabled());
    step();
    savePicture("challenge-list-claimed");
}

TEST_F(ChallengeSelectSceneTest, AClaimStopsAFlingAndKeepsThePlaceAndAReleaseLeavesUnclaimableRowsAlone) {
    met(ChallengeListKind2::QuillmarkShift);
    auto v = show();
    down(240, 600);
    // Fourteen moves of 30 pixels in quick succession leave the list with speed at the release,
    // which sends it into automatic scrolling.
    for (int y = 590; y >= 200; y -= 30) move(240, y);
    up(240, 200);
    step();
    ASSERT_EQ(v->scrollList.scrollState, ScrollState::AutoScroll);
    const double at = v->scrollList.stageSelectButtonLayer->y();
    EXPECT_LT(at, 164);
    // The release of a swipe enables the claimable rows again, and it must not do the same for a
    // row whose goal is not met.
    EXPECT_EQ(v->stageSelectButtons[0].detailSprite->x(), 4) << "a row not met stays sunk";
    EXPECT_FALSE(v->stageSelectButtons[0].button->enabled());
    // Sent directly to the logic, so no touch takes part in stopping the fling.
    input(ChallengeSelectSceneInput::selectToPayLiter(kind(ChallengeListKind2::QuillmarkShift)));
    EXPECT_EQ(v->scrollList.scrollState, ScrollState::Released);
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), at);
    step();
    // Still in place after another update, so the speed of the fling is gone and not merely paused
    // by the rebuild.
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), at);
    // Scrolled to the bottom only the up arrow shows.
    down(240, 600);
    // The finger travels 3100 pixels, well beyond the 1895 there are to scroll, so the drag runs
    // past the end of the list.
    for (int y = 590; y >= -2500; y -= 100) move(240, y);
    up(240, -2500);
    steps(40);
    // The resting place is exactly the lower limit, 164 - 1895 = -1731, with nothing left of the
    // overshoot.
    EXPECT_EQ(v->scrollList.stageSelectButtonLayer->y(), 164 - (95 * 25 - 480));
    EXPECT_TRUE(clipChild("scrollArrowUp").visible());
    EXPECT_FALSE(clipChild("scrollArrowDown").visible());
    savePicture("challenge-list-bottom");
}

TEST_F(ChallengeSelectSceneTest, BackAndTheBackKeyLeaveForAFreshStageSelectWithTheirSound) {
    show();
    tap(clipChild("backButton1"));
    EXPECT_EQ(scene(), "[object StageSelectScene]");
    // The first sound is compared because the button's sound has to come before anything the next
    // scene may play.
    EXPECT_EQ(played().front(), sound(SeKind::SysCance));
    enter("sproutfall.scene.challenge.ChallengeSelectScene");
    // No update has run since the scene was entered, so the list does not take touches yet, but
    // leaving must already be possible.
    EXPECT_FALSE(backKey()) << "before the list is ready too";
    EXPECT_EQ(scene(), "[object StageSelectScene]");
}

}  // namespace
