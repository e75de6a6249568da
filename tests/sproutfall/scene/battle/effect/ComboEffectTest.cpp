// Captions in a running battle: what each kind plays, how large, for how long and where, the
// digits of a combo each from its own clip, and the caption that stays where it was made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/system/Combo.h"

using namespace sproutfall::scene::battle;
using effect::ComboEffect;
using effect::ComboEffectKind;
using platform::geom::Point;
using ::testing::ElementsAre;

namespace {

class ComboEffectTest : public fakes::BattleFixture {
protected:
    // Starts from a battle already in play, so captions run with its generator, lists and view,
    // and frames() can carry out their removal.
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // Hands the caption to the battle, which starts it and shows it on the view, and returns it
    // for inspection. The default text "no" suits the kinds without a digit; a number caption
    // needs its digit passed in.
    std::shared_ptr<ComboEffect> make(ComboEffectKind::Index kind, Point at, const std::string& text = "no") {
        auto caption = std::make_shared<ComboEffect>(kind, at, text);
        scene->createComboEffectObject(caption);
        return caption;
    }
    std::shared_ptr<BattleScene> scene;
};

TEST_F(ComboEffectTest, EachKindPlaysItsSectionAtItsSizeForItsLifeFromItsOffset) {
    struct Case {
        ComboEffectKind::Index kind;
        const char* text;
        const char* key;
        const char* section;
        double size;
        int life;
        Point at;  // made at (200, 300)
    };
    const std::string caption = "ComboEffect\\texture\\ComboEffect";
    // All kinds are made at (200, 300), so the last column shows the offset: the combo word stands
    // 20 higher, at y 280, and the once and bonus captions 30 lower, at y 330. Only the number
    // kind has a key of its own per digit; the others share one key and differ by section.
    const Case cases[] = {
        {ComboEffectKind::Number, "7", "ComboEffect\\texture\\ComboEffectNumber7", "number7", 40, 38, {200, 300}},
        {ComboEffectKind::NumberCombo, "no", caption.c_str(), "numberCombo", 75, 30, {200, 280}},
        {ComboEffectKind::NiceKill, "no", caption.c_str(), "niceKill", 100, 40, {200, 300}},
        {ComboEffectKind::GreatKill, "no", caption.c_str(), "greatKill", 100, 40, {200, 300}},
        {ComboEffectKind::UltraKill, "no", caption.c_str(), "ultraKill", 100, 40, {200, 300}},
        {ComboEffectKind::Countercharge, "no", caption.c_str(), "countercharge", 100, 38, {200, 300}},
        {ComboEffectKind::Once, "no", caption.c_str(), "once", 100, 40, {200, 330}},
        {ComboEffectKind::Bonus, "no", caption.c_str(), "bonus", 100, 38, {200, 330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ComboEffectKind::of(c.kind).name());
        view().clear();
        // The generator is copied by value and advanced by one real draw. The next integers of
        // copy and battle agree only if starting the caption took that same single draw; one more
        // or one less would shift the battle's sequence.
        auto probe = *scene->mersenne;
        probe.nextReal();
        auto e = make(c.kind, {200, 300}, c.text);
        EXPECT_EQ(scene->mersenne->nextInt(), probe.nextInt()) << "the mirror draw only";
        EXPECT_EQ(e->displayKey(), c.key);
        EXPECT_EQ(e->anime, c.section);
        EXPECT_EQ(e->getCurrentFrame(), e->logicClip->playhead.fetchSectionStartFrame(c.section));
        EXPECT_EQ(e->size, c.size);
        EXPECT_EQ(e->lifeCount, c.life);
        EXPECT_EQ(e->point, c.at);
        EXPECT_THAT(view().trace(), ElementsAre("addComboEffect([object ComboEffect])"));

        // All updates but the last are made directly, then one battle frame makes the last: for a
        // life of 38, 37 calls and one frame. That way the battle itself does the removal.
        for (int n = 1; n < c.life; ++n) e->update();
        EXPECT_EQ(e->point, c.at) << "it never moves";
        EXPECT_FALSE(e->flagFallGround);
        frames(1);
        EXPECT_FALSE(e->gear.parent()) << "removed with its last update";
        EXPECT_THAT(view().traceOf({"removeComboEffect"}), ::testing::SizeIs(1));
    }
}

TEST_F(ComboEffectTest, ACombinationOf105ShowsTheDigitsOneZeroFiveLeftToRightEachFromItsOwnClip) {
    for (int i = 0; i < 104; ++i) scene->combo->incrementCombo({200, 300});
    // Taken after the 104th increment, so the slots from here up to the new index hold just what
    // the 105th one added.
    const int32_t from = scene->comboEffectList.index;
    scene->combo->incrementCombo({200, 300});
    std::vector<std::string> shown;
    // Starts left of any expected digit, so the first comparison passes and later ones require a
    // growing x.
    double lastX = -1;
    for (int32_t i = from; i < scene->comboEffectList.index; ++i) {
        // The range may hold nothing but number captions; the asserts stop the test before a
        // failed cast is dereferenced.
        auto digit = std::dynamic_pointer_cast<ComboEffect>(scene->comboEffectList.vector[size_t(i)]);
        ASSERT_TRUE(digit);
        ASSERT_EQ(digit->kind, ComboEffectKind::Number);
        EXPECT_GT(digit->point.x, lastX) << "left to right";
        lastX = digit->point.x;
        EXPECT_EQ(digit->size, 40);
        EXPECT_EQ(digit->lifeCount, 38);
        // Key and section are joined so that a digit taken from the right clip but playing another
        // digit's section still fails.
        shown.push_back(digit->displayKey() + " " + digit->anime);
    }
    EXPECT_THAT(shown, ElementsAre("ComboEffect\\texture\\ComboEffectNumber1 number1",
                                   "ComboEffect\\texture\\ComboEffectNumber0 number0",
                                   "ComboEffect\\texture\\ComboEffectNumber5 number5"));
}

TEST_F(ComboEffectTest, ADigitCaptionOfAnythingButOneDigitIsRefused) {
    for (const char* text : {"no", "", "12", "x"}) {
        // Construction and key lookup sit in one expression, so a throw from either counts. The
        // texts cover the default "no", an empty text, two digits, and a single character that is
        // no digit.
        EXPECT_THROW(ComboEffect(ComboEffectKind::Number, {0, 0}, text).displayKey(), std::runtime_error) << text;
    }
}

}  // namespace
