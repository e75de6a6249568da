// The pictures of captions on the battle view: from the pool under the caption's key, at its
// size and never mirrored, where the caption started; they play its frames and go back to the
// pool when it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"

namespace {

using battle_view_test::BattleViewFixture;
using namespace sproutfall::scene::battle;
using effect::ComboEffect;
using effect::ComboEffectKind;
using platform::geom::Point;

// A caption whose clip frame a test sets.
struct FramedCaption : ComboEffect {
    using ComboEffect::ComboEffect;
    // Answers with the settable number instead of the clip's own frame, so a test can move the
    // caption to frame 5 without updating or starting it in a battle.
    int32_t getCurrentFrame() const override { return frame; }
    int32_t frame = 1;
};

class ComboEffectClipweaveViewTest : public BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        v = probeView();
    }
    std::shared_ptr<BattleSceneClipweaveView> v;
};

TEST_F(ComboEffectClipweaveViewTest, ACaptionStandsWhereItStartedAtItsSizeUnmirroredAndGoesBackToThePool) {
    struct Case {
        ComboEffectKind::Index kind;
        const char* text;
        double size;
    };
    // Sizes 40, 100 and 75 should give scales 0.4, 1 and 0.75. The number kind is given a digit
    // because its display key is built from one; the other two take "no".
    for (const Case& c : {Case{ComboEffectKind::Number, "4", 40}, Case{ComboEffectKind::UltraKill, "no", 100},
                          Case{ComboEffectKind::NumberCombo, "no", 75}}) {
        SCOPED_TRACE(ComboEffectKind::of(c.kind).name());
        auto caption = std::make_shared<FramedCaption>(c.kind, Point{150, 250}, c.text);
        caption->size = c.size;
        // A view that read the mirror would turn scaleX negative, so the positive scale expected
        // below proves it is ignored.
        caption->displayReverse = -1;
        v->addComboEffect(caption, caption);
        auto view = v->comboEffects.find(caption);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->key, caption->displayKey());
        auto display = view->effectDisplay;
        EXPECT_EQ(display->parent(), view->effectLayer.get());
        EXPECT_DOUBLE_EQ(display->scaleX(), c.size / 100);
        EXPECT_DOUBLE_EQ(display->scaleY(), c.size / 100) << "never mirrored";
        EXPECT_EQ(at(*display), "150,250");

        // Point and frame change before the step, so a picture that followed its caption would
        // stand at 10,10 afterwards.
        caption->point = {10, 10};
        caption->frame = 5;
        step();
        EXPECT_EQ(at(*display), "150,250") << "the view never moves it";

        const auto& pools = *v->shell.gpuOperator->pool;
        // The pool may have no entry for this key yet, and at() throws on a missing key, hence the
        // count() check. After the removal the entry must exist.
        const size_t before = pools.count(view->key) ? pools.at(view->key).size() : 0;
        v->removeComboEffect(caption);
        EXPECT_FALSE(display->parent());
        EXPECT_FALSE(display->isDisposed());
        EXPECT_EQ(pools.at(view->key).size(), before + 1);
        // The local pointer keeps the view reachable after its removal. A second dispose must not
        // return the display again, or the pool would hold it twice and could lend it to two
        // captions at once.
        view->dispose();
        EXPECT_EQ(pools.at(view->key).size(), before + 1) << "once only";
        EXPECT_FALSE(v->comboEffects.find(caption));
    }
}

}  // namespace
