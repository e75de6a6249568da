// What a stage-1 battle draws against what it does, measured on the screen: the aiming cone's
// drawn edges against its true half-angle as a hold narrows it, and a tomato's bomb blast against
// the circle it strikes. Each is measured drawn alone on the battle's own layers, over black and
// over white. With SPROUTFALL_TEST_PICTURES set to a folder, the battle's screen is written there
// with the true edges or the struck circle marked over it: cone-open.png, cone-step6.png and
// blast.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/DrawnShapes.h"
#include "platform/gpu/Quad.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace {

using namespace sproutfall::scene::battle;
using sproutfall::scene::stageSelect::SelectStage;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kPlayerX = 240, kPlayerY = 600;
constexpr uint32_t kMark = 0xFFFF00FF;

void keep(const platform::image::BitmapData& picture, const std::string& name) {
    if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES")) picture.savePng(std::string(dir) + "/" + name);
}

class BattleTrueSizeTest : public battle_view_test::BattleViewFixture {
protected:
    // A stage-1 battle past its start banner, on an empty field.
    void startBattle() {
        scene = enterBattle(SelectStage::Stage1Scene);
        // A touch away from the aiming zone ends the banner, as it does for a player; its burst
        // has faded by the time the battle is looked at.
        steps(3);
        down(240, 300);
        step();
        up(240, 300);
        ASSERT_FALSE(scene->startAnimeScene);
        v = view();
        steps(effect::TapEffect::LIFE + 1);
    }

    // The screen as it stands with nothing drawn but `layer` of the battle field (and of it only
    // `only`, if given), over black and over white; everything is shown again after.
    drawn::Coverage alone(const platform::gpu::SpritePtr& layer, const platform::gpu::DisplayObject* only = nullptr) {
        std::vector<std::pair<platform::gpu::DisplayObject*, bool>> shown;
        auto showOnly = [&shown](platform::gpu::DisplayObjectContainer& parent,
                                 const platform::gpu::DisplayObject* one) {
            for (int i = 0; i < parent.numChildren(); ++i) {
                auto child = parent.getChildAt(i);
                shown.push_back({child.get(), child->visible()});
                child->setVisible(child.get() == one);
            }
        };
        showOnly(*root->gameLayer, v->shell.wiggleLayer.get());
        showOnly(*v->shell.wiggleLayer, layer.get());
        if (only) showOnly(*layer, only);
        drawn::Coverage c;
        c.overBlack = runtime.redrawn();
        auto ground = platform::gpu::Quad::create(480, 800, 0xFFFFFF);
        root->gameLayer->addChildAt(ground, 0);
        c.overWhite = runtime.redrawn();
        root->gameLayer->removeChild(*ground);
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) it->first->setVisible(it->second);
        return c;
    }

    attack::LineOfFire& aim() { return *scene->lineOfFire; }
    // One update of a hold straight below the player, as the battle gives it: the aim stays up.
    void hold() { aim().update({kPlayerX, kPlayerY + 100}, true, system::GameOverKind::None, true); }

    // The cone as it stands on the next frame: both drawn edges within 2 degrees of its
    // half-angle. The screen is kept, with the true edges marked, under `keepAs` if given.
    void expectTrueEdges(const std::string& what, const std::string& keepAs = "") {
        const double half = aim().aimingAngle;
        step();
        auto screen = runtime.picture();
        const drawn::Coverage cone = alone(v->shell.lineOfFireLayer, v->shell.lineOfFireView->lineOfFireDisplay.get());
        for (int side : {-1, 1}) {
            const auto drawnEdge = cone.coneEdge(kPlayerX, kPlayerY, side, 0.1);
            ASSERT_TRUE(drawnEdge) << what << ": no edge on side " << side;
            EXPECT_NEAR(*drawnEdge / kDegree, half / kDegree, 2)
                << what << ", frame " << attack::LineOfFireClipweaveView::frameFor(half) << ", side " << side;
        }
        if (keepAs.empty()) return;
        for (int side : {-1, 1}) drawn::markRay(*screen, kPlayerX, kPlayerY, side * half, kMark);
        keep(*screen, keepAs);
    }

    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleSceneClipweaveView> v;
};

TEST_F(BattleTrueSizeTest, TheConesDrawnEdgesStandAtItsHalfAngleFromItsOpeningToItsClosing) {
    startBattle();
    int holds = 0;
    while (!aim().visibleState && holds < 20) hold(), ++holds;
    ASSERT_TRUE(aim().visibleState);
    EXPECT_NEAR(aim().aimingAngle / kDegree, 68.16, 0.01) << "the opening at targetting level 1";
    expectTrueEdges("the opening", "cone-open.png");
    for (int narrowed = 1; narrowed <= 16; ++narrowed) {
        hold();
        if (narrowed == 6) expectTrueEdges("6 steps on", "cone-step6.png");
        if (narrowed == 10 || narrowed == 16) expectTrueEdges(std::to_string(narrowed) + " steps on");
    }
    while (aim().aimingAngle > 0 && holds < 400) hold(), ++holds;
    ASSERT_EQ(aim().aimingAngle, 0);
    expectTrueEdges("closed");
}

TEST_F(BattleTrueSizeTest, ATomatosBombBlastReachesTheCircleItStrikesAndNoFurther) {
    startBattle();
    const double r = 80;  // a tomato's bomb
    const platform::geom::Point at{240, 330};
    scene->createExplosion(scene->explosionFactory->createNormalExplosion(r, at));
    double widest = 0;
    for (int frame = 1; frame <= 30 && scene->explosionList.count > 0; ++frame) {
        step();
        auto screen = runtime.picture();
        const double reach = alone(v->shell.explosionLayer).farthest(at.x, at.y, 0.04, r + 20);
        EXPECT_LE(reach, r + 2) << "frame " << frame;
        if (reach > widest) {
            widest = reach;
            drawn::markCircle(*screen, at.x, at.y, r, kMark);
            keep(*screen, "blast.png");
        }
    }
    EXPECT_GE(widest, 0.95 * r) << "the blast never shows the circle it strikes";
}

}  // namespace
