// What the battle scene creates for the two scene-wide events: the finale of a last bomb or a
// fallen boss, and the blast where a bomb or shot lands in the village.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using fakes::RecordingBattleView;
using lattix::util::realToText;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;
using ::testing::ElementsAre;

namespace {

// A battle that writes the effects it creates, its shake requests and its end requests into the
// recording view's list, between the view's own calls.
class EventScene : public BattleScene {
public:
    explicit EventScene(SelectStage::Index stage) : BattleScene(SelectStage::of(stage)) {}
    void createEffectObject(const std::shared_ptr<effect::EffectObject>& effect) override {
        if (view) view->note("effect " + describe(*effect));
        BattleScene::createEffectObject(effect);
    }
    void screenShakesComparison(double strength) override {
        if (view) view->note("shake " + realToText(strength));
        BattleScene::screenShakesComparison(strength);
    }
    void callGameOver(system::GameOverKind::Index kind) override {
        if (view) view->note("callGameOver " + system::GameOverKind::of(kind).name());
        BattleScene::callGameOver(kind);
    }
    static std::string describe(const effect::EffectObject& effect) {
        const std::string at = RecordingBattleView::pointText(effect.point);
        if (auto* direction = dynamic_cast<const effect::DirectionEffect*>(&effect))
            return effect::DirectionEffectKind::of(direction->effectKind).name() + " at " + at + " angle " +
                   realToText(direction->angle) + (direction->holdHitPoint ? " held" : "");
        if (auto* part = dynamic_cast<const effect::EffectPart*>(&effect))
            return "EffectPart at " + at + " angle " + realToText(part->angle);
        return effect.toString();
    }
    RecordingBattleView* view = nullptr;
};

class BattleSceneEntitiesTest : public fakes::BattleFixture {
protected:
    std::shared_ptr<EventScene> battle(SelectStage::Index stage = SelectStage::Stage7Scene) {
        auto scene = std::make_shared<EventScene>(stage);
        top->logic->changeState(scene, LATTIX_POS);
        scene->removeStartAnime(scene->startAnime);
        scene->view = &view();
        view().clear();
        return scene;
    }
    int plays(sproutfall::util::SeKind::Index kind) {
        int count = 0;
        for (const auto& p : runtime.recordedAudio().plays)
            if (p.name == sproutfall::util::SeKind::soundOf(sproutfall::util::SeKind::of(kind))) ++count;
        return count;
    }
};

TEST_F(BattleSceneEntitiesTest, TheFinaleStopsTheSpawningAndClearsTheStageUnderTheVictoryBlast) {
    auto scene = battle();
    scene->allExplosionStart({100, 300});
    EXPECT_THAT(view().trace(),
                ElementsAre("effect SlowAllExplosion at 100, 300 angle 0", "addExplosion([object Explosion])",
                            "shake 30", "effect FlashLight at 240, 400 angle 0", "callGameOver GameClear"));
    EXPECT_TRUE(scene->allExplosion);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameClear);
    ASSERT_EQ(scene->explosionList.count, 1);
    const auto& blast = *scene->explosionList.vector[0];
    EXPECT_EQ(blast.getR(), 800);
    EXPECT_EQ(blast.point.x, 240);
    EXPECT_EQ(blast.point.y, 400);
    EXPECT_EQ(scene->effectList.count, 2);
}

TEST_F(BattleSceneEntitiesTest, ALastBombWhoseFuseRunsOutStartsTheFinaleWhereItIsDrawn) {
    auto scene = battle();
    auto last = std::make_shared<stage::EnemyPlan>(EnemyClassKind::Tomato, 1, 200, 150, 200, 150, true);
    auto tomato = scene->createEnemyTomato(last);
    scene->createEnemyAndBomb(tomato);
    auto bomb = tomato->possessionBomb;
    ASSERT_TRUE(bomb && bomb->allExplosion);
    bomb->state = enemy::EnemyBombStateKind::Remove;
    view().clear();
    frames(1);
    const Point at = bomb->getHitAreaPoint();
    const std::string where = RecordingBattleView::pointText(at);
    EXPECT_THAT(view().traceOf({"removeSubEnemy", "effect SlowAllExplosion at " + where + " angle 0", "addExplosion",
                                "callGameOver GameClear"}),
                ElementsAre("removeSubEnemy([object EnemyBomb])", "effect SlowAllExplosion at " + where + " angle 0",
                            "addExplosion([object Explosion])", "callGameOver GameClear"));
    EXPECT_TRUE(scene->allExplosion);
    EXPECT_EQ(scene->subEnemyList.count, 0);
}

TEST_F(BattleSceneEntitiesTest, TheVillageBlastSoundsAndThrowsTheWallsDebrisButLeavesTheEndToItsCaller) {
    auto scene = battle();
    scene->aggerExplosionEvent({120, 770});
    EXPECT_THAT(view().trace(),
                ElementsAre("effect Dilapidated at 120, 770 angle 0", "effect SlowExplosion at 120, 770 angle 0",
                            "effect EffectPart at 120, 770 angle " + realToText(std::numbers::pi / 2),
                            "effect EffectPart at 120, 770 angle " + realToText(std::numbers::pi),
                            "effect EffectPart at 120, 770 angle " + realToText(3 * std::numbers::pi / 2)));
    EXPECT_EQ(plays(sproutfall::util::SeKind::ExplosionLoose), 1);
    EXPECT_EQ(scene->effectList.count, 5);
    EXPECT_FALSE(scene->gameOver->isGameEnd());
}

}  // namespace
