// The debug panel: one column of controls placed by its settings, on a classic layer, taken down
// with the panel's gear.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debugpanel/PanelkitLattixContainer.h"
#include "debugpanel/controls/ControlStyle.h"
#include "lattix/core/GearReleasePool.h"
#include "platform/classic/ClassicStage.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/Quad.h"

using namespace debugpanel;
using ::testing::ElementsAre;

namespace {

// Builds debug panels on a sprite layer of a 480 by 800 stage and checks where their controls
// stand, what the pointer does to them and what is left after disposal. panel() makes a panel,
// adds it to the root's gear and keeps it in a list; TearDown removes those still attached, drops
// the list, drains the release pool and only then puts the saved default settings back. The
// default is one object shared by the whole program, so SetUp swaps in a new one for each test.
// Clicks go through the stage at coordinates taken from the control's bounds.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests change the shared default in place; each gets a fresh one, and the one before is
        // put back afterwards.
        savedDefault = PanelkitLattixContainer::getDefaultConfig();
        PanelkitLattixContainer::setDefaultConfig(std::make_shared<Config>());
        stage->addChild(layer);
    }
    void TearDown() override {
        // A test may have removed its panel itself, as the disposal test does; the phase check
        // keeps it from being removed twice.
        for (auto& p : panels)
            if (p->gear.phase() != lattix::core::GearPhase::Dispose) root->gear.removeChild(*p);
        panels.clear();
        lattix::core::GearReleasePool::drain();
        PanelkitLattixContainer::setDefaultConfig(savedDefault);
    }
    // Without a config the panel uses the shared default, so a test that wants another default
    // must set it before this call. The root is started by the first panel only, as a second start
    // would find it past its Create phase.
    std::shared_ptr<PanelkitLattixContainer> panel(std::shared_ptr<Config> config = nullptr) {
        if (root->gear.phase() == lattix::core::GearPhase::Create) root->gear.initializeTop(nullptr);
        auto p = std::make_shared<PanelkitLattixContainer>(layer, std::move(config));
        root->gear.addChild(p, LATTIX_POS);
        panels.push_back(p);
        return p;
    }
    // The settings the game sets at start: scale 1.5 and a child margin of 7.
    static std::shared_ptr<Config> gameDefault() {
        auto c = std::make_shared<Config>();
        c->scale = 1.5;
        c->childMargin = 7;
        return c;
    }
    // Presses and releases 5 units inside the control's top left corner, moved by dx and dy. The
    // bounds are read at each click, so a control may have moved since the last one.
    void click(const platform::gpu::DisplayObject& o, double dx = 0, double dy = 0) {
        const auto b = o.getBounds(nullptr);
        const double x = b.x + 5 + dx, y = b.y + 5 + dy;
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    // The screen whose view the panels are children of.
    std::shared_ptr<lattix::core::GearHolderImpl> root = std::make_shared<lattix::core::GearHolderImpl>();
    std::shared_ptr<platform::classic::ClassicStage> stage = platform::classic::ClassicStage::create(480, 800);
    platform::gpu::SpritePtr layer = platform::gpu::Sprite::create();
    std::shared_ptr<Config> savedDefault;
    // Keeps each panel alive until TearDown, even when the test drops the returned pointer.
    std::vector<std::shared_ptr<PanelkitLattixContainer>> panels;
};

TEST_F(PanelTest, GameDefaultStacksButtonsOfHeightTwentyAtTenFortySevenAndEightyFour) {
    PanelkitLattixContainer::setDefaultConfig(gameDefault());
    auto p = panel();
    std::vector<double> ys, xs;
    for (const char* name : {"a", "b", "c"}) {
        auto b = p->addPushButton(name, [] {});
        ys.push_back(b->y());
        xs.push_back(b->x());
        EXPECT_DOUBLE_EQ(b->height(), 30);  // 20 scaled by 1.5
    }
    // Each row takes 20 x 1.5 for the button and 7 for the margin, 37 in all: 10, 47, 84. The
    // margin is not scaled.
    EXPECT_THAT(ys, ElementsAre(10, 47, 84));
    EXPECT_THAT(xs, ElementsAre(10, 10, 10));
    // The next free row, already past the last button and its margin: 84 + 37.
    EXPECT_EQ(p->putY, 121);
}

TEST_F(PanelTest, RightAlignedControlsEndOnTheColumnAndRowsRoundHalvesUp) {
    auto config = std::make_shared<Config>();
    config->alignH = AlignH::of(AlignH::Right);
    config->scale = 1.25;  // 20 x 1.25 + 5 = 30, then labels of their own height
    auto p = panel(config);
    EXPECT_EQ(p->putX, 470);
    auto b = p->addPushButton("wide", [] {});
    // The right edge is checked, not x, since x depends on the control's own width.
    EXPECT_DOUBLE_EQ(b->x() + b->width(), 470);
    EXPECT_EQ(p->putY, 10 + 25 + 5);
    // The panel holds this same object, so the new values count for the controls added from here
    // on, while the button above keeps its place.
    config->scale = 1.5;
    config->childMargin = 0;
    auto l = p->addLabel("count");
    EXPECT_DOUBLE_EQ(l->y(), 40);
    // With no margin the next row starts at the label's bottom edge, rounded to a whole number
    // with halves going up: 61.5 would give 62.
    EXPECT_EQ(p->putY, int(std::floor(40 + l->height() + 0.5)));
    EXPECT_DOUBLE_EQ(l->x() + l->width(), 470);
}

TEST_F(PanelTest, ClicksAndSelectionsReachTheirHandlersThroughThePointer) {
    auto p = panel();
    std::vector<std::string> heard;
    auto button = p->addPushButton("jump", [&] { heard.push_back("click"); });
    auto box = p->addComboBox({"x1", "x10", "x30"}, [&](int i) { heard.push_back("select " + std::to_string(i)); });
    auto empty = p->addComboBox({}, [&](int i) { heard.push_back("empty " + std::to_string(i)); });
    EXPECT_EQ(box->label(), "x1");
    EXPECT_EQ(empty->label(), "");
    click(*button);
    click(*box);  // opens the list below the face
    ASSERT_TRUE(box->isOpen());
    // With the 5 that click adds, this lands 65 below the top of the face: the face fills 0 to 20
    // and the rows start at 20, 40 and 60.
    click(*box, 0, 2 * 20 + 20);  // the third row of the list, under the face
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->selectedIndex(), 2);
    EXPECT_EQ(box->label(), "x30");
    box->select(7);  // no such item
    // Index 0 is out of range too when the list is empty. Neither call may reach a handler, so
    // only the click and the one selection are heard.
    empty->select(0);
    EXPECT_THAT(heard, ElementsAre("click", "select 2"));
    button->setLabel("jumped");
    EXPECT_EQ(button->label(), "jumped");
}

TEST_F(PanelTest, DisposingTakesBothLayersAndEveryListenerAway) {
    auto p = panel();
    int calls = 0;
    auto button = p->addPushButton("b", [&] { ++calls; });
    auto box = p->addComboBox({"a", "b", "c"}, [&](int) { ++calls; });
    p->addLabel("l");
    EXPECT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(0), p->backgroundLayer);
    EXPECT_EQ(layer->getChildAt(1), p->uiLayer);
    root->gear.removeChild(*p);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(p->uiLayer->numChildren(), 0);
    // The event is sent straight to the button because a pointer click could no longer reach it
    // off the layer. This shows that the listener itself is gone, not just the button's place on
    // the stage.
    platform::classic::MouseEvent clickEvent(platform::classic::MouseEvent::CLICK, 0, 0, true);
    button->dispatchEvent(clickEvent);
    // Index 2 is a valid item, so the silence comes from the disposal and not from the range
    // check.
    box->select(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(PanelTest, OwnSettingsStayApartFromTheSharedDefault) {
    auto own = std::make_shared<Config>();
    auto mine = panel(own);
    auto shared = panel();
    EXPECT_EQ(shared->config, PanelkitLattixContainer::getDefaultConfig());  // the object itself
    // Changed after both panels exist: the shared one follows, 20 x 3 = 60, while the panel with
    // its own settings stays at 20.
    PanelkitLattixContainer::getDefaultConfig()->scale = 3;
    EXPECT_DOUBLE_EQ(mine->addPushButton("m", [] {})->height(), 20);
    EXPECT_DOUBLE_EQ(shared->addPushButton("s", [] {})->height(), 60);

    own->alignH = AlignH::of(AlignH::Right);
    own->padding = 4;
    // The copy carries the alignment and the padding over but is tied to nothing: setting 9 in it
    // leaves the 4 in the original.
    auto copy = own->clone();
    ASSERT_NE(copy, own);
    EXPECT_EQ(copy->align(), AlignH::Right);
    EXPECT_EQ(copy->padding, 4);
    copy->padding = 9;
    EXPECT_EQ(own->padding, 4);
}

TEST_F(PanelTest, BackgroundCoversTheControlsGrownByThePaddingAndReplacesTheLastOne) {
    auto p = panel();
    p->addPushButton("a", [] {});
    p->addPushButton("b", [] {});
    p->addBackground(0x000000, 0.5);
    p->addBackground(0x202020, 0.8);
    ASSERT_EQ(p->backgroundLayer->numChildren(), 1);
    auto& fill = *p->backgroundLayer->getChildAt(0);
    const auto b = fill.getBounds(p->backgroundLayer.get());
    // The controls start at 10, and the padding of 10 takes the background back to 0; on the far
    // sides it adds another 10, hence the 20 in width and height.
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, 0);
    EXPECT_DOUBLE_EQ(b.width, 100 + 20);
    EXPECT_DOUBLE_EQ(b.height, 45 + 20);  // two rows of 20 and the gap of 5 between them
    EXPECT_DOUBLE_EQ(fill.alpha(), 0.8);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::gpu::Quad>(p->backgroundLayer->getChildAt(0))->color(), 0x202020u);
}

TEST_F(PanelTest, ControlsUseTheDeviceFontAtSizeThirteen) {
    // Sets the opposite of what is expected, so the checks pass only if making a panel sets the
    // style anew.
    controls::ControlStyle::setStyle(true, 20);
    panel();
    EXPECT_FALSE(controls::ControlStyle::embedFonts());
    EXPECT_DOUBLE_EQ(controls::ControlStyle::fontSize(), 13);
    EXPECT_EQ(controls::ControlStyle::labelFormat().font, controls::ControlStyle::DEVICE_FONT);
}

}  // namespace
