// The power-up screen on the real view root: what each purchase pays and saves, the purchases the
// upgrade state no longer allows, each tab drawn from the state, the confirmations with their
// price buttons, the notices of what cannot be bought, the light of a purchase, the back key and
// the debug panel's currency.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sproutfall/scene/MenuViewFixture.h"
#include "sproutfall/scene/powerUp/PowerUpScene.h"
#include "sproutfall/scene/powerUp/PowerUpSceneClipweaveView.h"
#include "sproutfall/scene/powerUp/PowerUpSceneInput.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall;
using platform::classic::MovieClip;
using platform::gpu::TextField;
using scene::powerUp::PowerUpSceneClipweaveView;
using scene::powerUp::PowerUpSceneInput;
using scene::powerUp::PowerUpTabSelect;
using scene::powerUp::data::PowerUpRequest;
using ::testing::ElementsAre;
using util::SeKind;
using Input = PowerUpSceneInput;

namespace {

// Tests write the village state first and then call enter(), so that the first drawing already
// shows it. What a tap or an input did is read back from three places: the village state, the list
// of saves and the clips of the view.
class PowerUpSceneTest : public menus_test::MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        start();
    }
    void enter() { MenuViewFixture::enter("sproutfall.scene.powerUp.PowerUpScene"); }
    std::shared_ptr<PowerUpSceneClipweaveView> view() const { return viewAs<PowerUpSceneClipweaveView>(); }
    // Hands out the live state, not a copy. Writing through it skips the purchase rules, charges
    // nothing and saves nothing, and a screen already drawn keeps its old look until the next
    // redraw.
    scene::powerUp::data::VillageStatusImpl& village() { return *record->villageStatus; }
    // Paths are relative to the scene clip, with dots stepping into child clips, as in
    // "powerUpMenu.costtLiter1".
    platform::gpu::DisplayObject& part(const std::string& path) {
        return view()->sceneClip->child<platform::gpu::DisplayObject>(path);
    }
    std::string text(const std::string& path) { return view()->sceneClip->child<TextField>(path).text(); }
    bool shown(const std::string& path) { return part(path).visible(); }
    void press(const std::string& path) { tap(part(path)); }
};

TEST_F(PowerUpSceneTest, EachPurchasePaysItsPriceAndSavesOnceAndPlacingWithOneVillagerCosts800) {
    // The level is a callback because it has to be read after the input has run. A plain value
    // would be fixed while the table is being built.
    struct Row {
        lattix::util::EnumValue input;
        std::function<int32_t()> level;
        int32_t price;
    };
    // The purchases below cost 3600 in all, so none of them can fail for want of currency.
    village().currentLiter = 100000;
    // One placed villager serves two ends: the three villager raises need at least one, and the
    // next placing then costs 400 * (1 + 1) = 800.
    village().villagerPlaced = {true, false, false, false};
    // The grenade's level can be raised only once it is unlocked. The unlock itself is tried last,
    // after the flag is put back.
    village().playerGrenadeEnabled = true;
    enter();
    const std::vector<Row> rows = {
        {Input::of(Input::RaisePlayerPenetration), [&] { return village().playerPenetrationLevel; }, 1000},
        {Input::of(Input::RaisePlayerTargetting), [&] { return village().playerTargettingLevel; }, 600},
        {Input::of(Input::RaisePlayerGrenade), [&] { return village().playerGrenadeLevel; }, 200},
        {Input::of(Input::RaiseVillagerRange), [&] { return village().villagerRangeLevel; }, 200},
        {Input::of(Input::RaiseVillagerTrigger), [&] { return village().villagerTriggerLevel; }, 300},
        {Input::of(Input::RaiseVillagerPower), [&] { return village().villagerPowerLevel; }, 400},
        {Input::confirmPlacing(2), [&] { return int32_t(village().villagerPlaced[2]); }, 800},
    };
    for (const Row& row : rows) {
        // Currency and save count are taken anew for each row, so a row checks only its own
        // difference and does not depend on the rows before it.
        const int32_t before = village().currentLiter;
        const size_t saved = saves->saved.size();
        input(row.input);
        // Raises go from level 1 to 2. For the placing, the callback turns the slot's flag into a
        // number, so false to true reads as 1.
        EXPECT_EQ(row.level(), row.input.index() == Input::ConfirmPlacing ? 1 : 2) << row.input.toString();
        EXPECT_EQ(before - village().currentLiter, row.price) << row.input.toString();
        EXPECT_EQ(saves->saved.size(), saved + 1) << row.input.toString();
    }
    // Locks the grenade again behind the scene's back, which makes the unlock possible. Its price
    // is a flat 100 and does not follow the grenade's level, which is 2 by now.
    village().playerGrenadeEnabled = false;
    const int32_t before = village().currentLiter;
    input(Input::of(Input::EnableGrenade));
    EXPECT_TRUE(village().playerGrenadeEnabled);
    EXPECT_EQ(before - village().currentLiter, 100);
}

TEST_F(PowerUpSceneTest, APurchaseTheStateNoLongerAllowsChangesAndSavesNothing) {
    // 999 is one short of the first penetration raise but enough for the unlock at 100 and for a
    // second villager at 800. Those two are therefore refused for their state, not for their
    // price.
    village().currentLiter = 999;
    village().playerTargettingLevel = 5;
    village().playerGrenadeEnabled = true;
    village().villagerPlaced = {false, true, false, false};
    enter();
    const std::string before = saves->saved.empty() ? "" : saves->saved.back();
    // The last two slots lie just outside the valid range of 0 to 3. They must be refused before
    // they are used as an index into the four flags.
    for (const auto& refused : {Input::of(Input::RaisePlayerPenetration),  // 1000 > 999
                                Input::of(Input::RaisePlayerTargetting),   // at the top level
                                Input::of(Input::EnableGrenade),           // unlocked already
                                Input::confirmPlacing(1),                  // placed already
                                Input::confirmPlacing(4), Input::confirmPlacing(-1)}) {
        input(refused);
        // Checked after each input, so that a wrong charge is reported with the name of the input
        // that made it.
        EXPECT_EQ(village().currentLiter, 999) << refused.toString();
    }
    EXPECT_TRUE(saves->saved.empty());
    EXPECT_EQ(village().playerTargettingLevel, 5);
    EXPECT_THAT(village().villagerPlaced, ElementsAre(false, true, false, false));
    // A redraw writes nothing either.
    input(Input::viewUpdate(PowerUpTabSelect::of(PowerUpTabSelect::PowerUpVillager)));
    EXPECT_TRUE(saves->saved.empty());
    EXPECT_EQ(view()->tabSelected.index(), PowerUpTabSelect::PowerUpVillager);
}

TEST_F(PowerUpSceneTest, ThePlayerTabShowsLevelsPricesAndTheLockedGrenadeAndItsTabCannotBeChosenAgain) {
    // 1200 pays for a targeting raise (600), the grenade unlock (100) and a first villager (400).
    // The penetration raise is ruled out by its top level, 5.
    village().currentLiter = 1200;
    village().playerPenetrationLevel = 5;
    enter();
    EXPECT_EQ(text("currentLiter"), "1200");
    EXPECT_EQ(text("powerUpMenu.currentLevel1"), "5");
    // The price text still follows the level at the top, 1000 * 5, although no further raise can
    // be bought.
    EXPECT_EQ(text("powerUpMenu.costtLiter1"), "5000");
    EXPECT_EQ(text("powerUpMenu.currentLevel2"), "1");
    EXPECT_EQ(text("powerUpMenu.costtLiter2"), "600");
    EXPECT_EQ(text("powerUpMenu.costtLiter3"), "100") << "the unlock's price while the grenade is locked";
    EXPECT_EQ(view()->sceneClip->child<TextField>("currentLiter").format().font, "RocknRoll Regular");
    EXPECT_TRUE(shown("powerUpMenu.maxIcon1"));
    // The button list counts from 0 and the clip names from 1, so entry 0 belongs to the row of
    // dummyButton1. Where a raise cannot be bought, the real button is disabled and the dummy is
    // shown in its row.
    EXPECT_FALSE(view()->powerUpButtons[0]->enabled());
    EXPECT_TRUE(shown("powerUpMenu.dummyButton1"));
    EXPECT_TRUE(view()->powerUpButtons[1]->enabled());
    EXPECT_FALSE(shown("powerUpMenu.dummyButton2"));
    // The third row has two forms. While the grenade is locked it offers the unlock through
    // purchaseButton, hides powerUpButton3 and darkens the level.
    EXPECT_TRUE(shown("powerUpMenu.purchaseButton"));
    EXPECT_FALSE(shown("powerUpMenu.powerUpButton3"));
    EXPECT_TRUE(shown("powerUpMenu.grenadeLevelDarken"));
    EXPECT_FALSE(shown("powerUpMenu.dummyButton3"));
    EXPECT_FALSE(shown("placeCost"));
    EXPECT_FALSE(shown("placeButton1"));
    EXPECT_FALSE(shown("placeDummy1"));
    EXPECT_EQ(view()->sceneClip->child<MovieClip>("powerUpMenu").currentFrame(), 2);
    EXPECT_TRUE(shown("villagerNoticeIcon")) << "a villager can be placed";
    // The player side has something to buy as well, yet its icon stays hidden while its own tab is
    // open. The icon appears once the villager tab is shown.
    EXPECT_FALSE(shown("playerNoticeIcon"));
    step();
    savePicture("power-up-player");

    // The tab shown takes no tap; the other one redraws.
    press("playerTabButton");
    EXPECT_EQ(view()->tabSelected.index(), PowerUpTabSelect::PowerUpPlayer);
    // The selected tab would read the same after a needless redraw. The missing sound is what
    // shows that the tap was ignored, since a tap that counts plays Button01.
    EXPECT_TRUE(played().empty());
    press("villagerTabButton");
    EXPECT_EQ(view()->tabSelected.index(), PowerUpTabSelect::PowerUpVillager);
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button01)));
}

TEST_F(PowerUpSceneTest, EveryConfirmationNamesItsPriceWithItsSuffixAndThePlayersAndVillagersCurrencyWords) {
    village().currentLiter = 999999;
    // With the first slot taken, placeButton2 (slot index 1) is free, and its price is that of a
    // second villager, 800.
    village().villagerPlaced = {true, false, false, false};
    enter();
    struct Row {
        PowerUpTabSelect::Index tab;
        std::string control, title, price;
    };
    // The player's rows write the currency as 貨幣 and the villagers' rows as 貨币. The difference is
    // part of what is checked, so the two spellings must not be made alike here. The ending also
    // varies: 強化 for a raise, 換取 for the unlock and 以配置 for a placing.
    const std::vector<Row> table = {
        {PowerUpTabSelect::PowerUpPlayer, "powerUpMenu.powerUpButton1", "貫通", "1000貨幣強化"},
        {PowerUpTabSelect::PowerUpPlayer, "powerUpMenu.powerUpButton2", "瞄準", "600貨幣強化"},
        {PowerUpTabSelect::PowerUpPlayer, "powerUpMenu.purchaseButton", "手榴弾", "100貨幣換取"},
        {PowerUpTabSelect::PowerUpVillager, "powerUpMenu.powerUpButton1", "射程", "200貨币強化"},
        {PowerUpTabSelect::PowerUpVillager, "powerUpMenu.powerUpButton2", "連射", "300貨币強化"},
        {PowerUpTabSelect::PowerUpVillager, "powerUpMenu.powerUpButton3", "威力", "400貨币強化"},
        {PowerUpTabSelect::PowerUpVillager, "placeButton2", "村民", "800貨币以配置"},
    };
    for (const Row& row : table) {
        // Both tabs use the same paths for their buttons, so the right tab has to be drawn before
        // the press. Otherwise powerUpButton1 would open the other tab's confirmation.
        input(Input::viewUpdate(PowerUpTabSelect::of(row.tab)));
        press(row.control);
        ASSERT_TRUE(dialog()) << row.control;
        EXPECT_EQ(dialog()->className(), "TwoButtonAsynDialogAsset");
        EXPECT_EQ(dialogText("titleText"), row.title);
        EXPECT_EQ(dialogText("button1.buttonSprite.labelText"), "やめる");
        EXPECT_EQ(dialogText("button2.buttonSprite.labelText"), row.price);
        // The first button cancels and the second one buys. The dialog has to be gone before the
        // next row, which opens its own.
        tap(dialog()->child<MovieClip>("button1"));
        EXPECT_FALSE(dialog());
    }
    EXPECT_EQ(village().currentLiter, 999999) << "やめる buys nothing";
    EXPECT_TRUE(saves->saved.empty());
}

TEST_F(PowerUpSceneTest, AConfirmedPurchaseSoundsLightsItsRowAndRedrawsWithTheNewLevelAndCurrency) {
    village().currentLiter = 1500;
    enter();
    press("powerUpMenu.powerUpButton1");
    EXPECT_EQ(dialogText("explainText"), "子弾可以穿過敵人\n打到後面的目標。");
    // Drops the sound of opening the dialog, so that the list checked below holds just the
    // button's sound and the purchase's, in that order.
    runtime.recordedAudio().plays.clear();
    tap(dialog()->child<MovieClip>("button2"));
    EXPECT_EQ(village().playerPenetrationLevel, 2);
    EXPECT_EQ(saves->saved.size(), 1u);
    // 1500 - 1000 leaves 500, and at level 2 the next raise costs 1000 * 2. The row therefore
    // changes from its real button to its dummy with the same redraw.
    EXPECT_EQ(text("currentLiter"), "500");
    EXPECT_EQ(text("powerUpMenu.currentLevel1"), "2");
    EXPECT_EQ(text("powerUpMenu.costtLiter1"), "2000");
    EXPECT_TRUE(shown("powerUpMenu.dummyButton1")) << "2000 is more than the 500 left";
    const auto& light = *view()->lightEffect->clip();
    EXPECT_TRUE(light.visible());
    // The light is moved to the row that was bought: y is 270 for the first row, and 440 for the
    // third in the grenade test.
    EXPECT_EQ(light.x(), 170);
    EXPECT_EQ(light.y(), 270);
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button01), sound(SeKind::Equip01)));
    step();
    savePicture("power-up-light");
    // One step more than the clip has frames, so that the light is sure to have reached its last
    // frame.
    for (int i = 0; i < light.totalFrames() + 1; ++i) step();
    EXPECT_FALSE(light.visible()) << "the light hides at its last frame";
}

TEST_F(PowerUpSceneTest, TheGrenadeUnlockThenShowsItsLevelAndTheRaisePriceAndItsDialogsShowTheGrenade) {
    // Exactly the unlock's price. The purchase leaves 0, which the last part of the test needs in
    // order to find the raise out of reach.
    village().currentLiter = 100;
    enter();
    press("powerUpMenu.purchaseButton");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogText("explainText"), "已經可以使用一次\n手榴弾爆炸攻擊了。\n滑動角色後觸發。");
    // The image is looked for by class name among the dialog's direct children. The cast skips
    // children that are not movie clips, and the "or" keeps an earlier match when later children
    // differ.
    bool grenade = false;
    for (int i = 0; i < dialog()->numChildren(); ++i)
        if (auto* clip = dynamic_cast<MovieClip*>(dialog()->getChildAt(i).get()))
            grenade = grenade || clip->className() == "GrenadeExplainImage";
    EXPECT_TRUE(grenade);
    step();
    savePicture("power-up-grenade-confirmation");
    tap(dialog()->child<MovieClip>("button2"));
    EXPECT_TRUE(village().playerGrenadeEnabled);
    EXPECT_EQ(text("powerUpMenu.currentLevel3"), "1");
    // The same text field showed the unlock's 100 before. It now shows the raise from level 1, 200
    // * 1.
    EXPECT_EQ(text("powerUpMenu.costtLiter3"), "200");
    EXPECT_FALSE(shown("powerUpMenu.purchaseButton"));
    EXPECT_TRUE(shown("powerUpMenu.powerUpButton3"));
    EXPECT_FALSE(shown("powerUpMenu.grenadeLevelDarken"));
    EXPECT_EQ(view()->lightEffect->clip()->y(), 440);
    // No currency left: the raise explains itself, with the grenade beside the raise's text.
    press("powerUpMenu.dummyButton3");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->className(), "SimpleDialogAsset");
    EXPECT_EQ(dialogText("explainText"), "手榴弾的爆炸範圍\n變大。滑動角色後觸發\n只能使用一次。");
}

TEST_F(PowerUpSceneTest, TheVillagerTabWithoutAVillagerIsDarkenedAndWithAllFourPlacedHidesThePlacing) {
    // 400 is the price of a first villager and would also cover each villager raise at level 1
    // (200, 300, 400). The raises are thus disabled because nobody is placed, not because of their
    // price.
    village().currentLiter = 400;
    enter();
    press("villagerTabButton");
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(view()->powerUpButtons[size_t(row)]->enabled()) << row;
    EXPECT_TRUE(shown("powerUpMenu.villagerStatusDarken"));
    EXPECT_TRUE(shown("placeCost"));
    EXPECT_EQ(view()->sceneClip->child<TextField>("placeCost.costText").text(), "400");
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(shown("placeButton" + std::to_string(slot)));
        EXPECT_FALSE(shown("placeDummy" + std::to_string(slot)));
    }
    EXPECT_TRUE(shown("playerNoticeIcon")) << "the grenade can be unlocked";
    step();
    savePicture("power-up-villager");
    press("powerUpMenu.dummyButton2");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogText("titleText"), "連射");
    // The key's return value is false here and also when it leaves the scene, so it cannot tell
    // the two apart. The checks that the dialog is gone and the view is still there do that.
    EXPECT_FALSE(backKey()) << "the key closes the notice only";
    EXPECT_FALSE(dialog());
    ASSERT_TRUE(view());

    // Clip names count from 1, so this button fills slot index 2.
    press("placeButton3");
    ASSERT_TRUE(dialog());
    tap(dialog()->child<MovieClip>("button2"));
    EXPECT_THAT(village().villagerPlaced, ElementsAre(false, false, true, false));
    const auto& slot = part("placeButton3");
    // The light is placed relative to the button that was pressed. Hiding the button leaves its
    // position readable, so the comparison holds after the purchase.
    EXPECT_EQ(view()->lightEffect->clip()->x(), slot.x() + 37);
    EXPECT_FALSE(shown("placeButton3"));
    EXPECT_TRUE(shown("placeDummy3"));
    // A filled slot still answers a tap, with a notice in place of a confirmation.
    press("placeDummy3");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogText("titleText"), "村民");
    backKey();

    // Fills the slots directly, without purchases, so the view has to be told to redraw. With no
    // slot left there is no next price, and the price display goes away with the buttons.
    village().villagerPlaced = {true, true, true, true};
    input(Input::viewUpdate(PowerUpTabSelect::of(PowerUpTabSelect::PowerUpVillager)));
    EXPECT_FALSE(shown("placeCost"));
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FALSE(shown("placeButton" + std::to_string(s)));
        EXPECT_TRUE(shown("placeDummy" + std::to_string(s)));
    }
}

TEST_F(PowerUpSceneTest, TheBackKeyLeavesForAFreshStageSelectWithItsSound) {
    enter();
    EXPECT_FALSE(backKey());
    EXPECT_EQ(top->logic->currentScene()->toString(), "[object StageSelectScene]");
    // Only the first sound is checked. Sounds that the next scene may add do not disturb the test.
    EXPECT_EQ(played().front(), sound(SeKind::SysCance));
}

TEST_F(PowerUpSceneTest, TheDebugPanelAddsCurrencyInMemoryCappedAndRedraws) {
    // Set before the scene is entered, because the view is expected to hold the panel right after
    // entering.
    config->debugButtonDisplay = true;
    village().currentLiter = 600000;
    enter();
    ASSERT_TRUE(view()->debugPanel);
    auto& buttons = *view()->debugPanel->uiLayer;
    ASSERT_EQ(buttons.numChildren(), 4);
    tap(*buttons.getChildAt(0));
    EXPECT_EQ(village().currentLiter, 601000);
    // The last button has to add at least 398999 to get from 601000 to the cap of 999999.
    tap(*buttons.getChildAt(3));
    EXPECT_EQ(village().currentLiter, 999999);
    EXPECT_EQ(text("currentLiter"), "999999");
    // Unlike a purchase, the panel changes the state in memory and leaves the saved record alone.
    EXPECT_TRUE(saves->saved.empty());
}

}  // namespace
