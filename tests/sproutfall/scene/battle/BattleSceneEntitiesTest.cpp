// What the battle scene creates for its entities and for the two scene-wide events: a bean's
// split into mini beans with their bombs (as far as the lists have room), the shots of an enemy
// and of the boss, the parts and stains of requests and deaths (the stain also when no part can
// fly), the finale of a last bomb or a fallen boss, and the blast where a bomb or shot lands in
// the village.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/enemy/BossShot.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"
#include "sproutfall/scene/battle/enemy/EnemyShot.h"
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
    // The note is written before the base class runs, so an effect's line stands ahead of the
    // addEventEffect and similar view calls it causes. The check for null lets the scene create
    // effects before battle() connects the view.
    void createEffectObject(const std::shared_ptr<effect::EffectObject>& effect) override {
        if (view) view->note("effect " + describe(*effect));
        BattleScene::createEffectObject(effect);
    }
    // Noted on request, whatever the base class then makes of the strength.
    void screenShakesComparison(double strength) override {
        if (view) view->note("shake " + realToText(strength));
        BattleScene::screenShakesComparison(strength);
    }
    // Passed on after the note, so the battle really ends and tests can look at the gameOver state
    // as well as the trace.
    void callGameOver(system::GameOverKind::Index kind) override {
        if (view) view->note("callGameOver " + system::GameOverKind::of(kind).name());
        BattleScene::callGameOver(kind);
    }
    // Turns an effect into one line, such as "SlowExplosion at 120, 770 angle 0", with " held"
    // added when holdHitPoint is set. The kind and angle of a direction effect and the angle of a
    // part are written out; other effects fall back on their toString().
    static std::string describe(const effect::EffectObject& effect) {
        const std::string at = RecordingBattleView::pointText(effect.point);
        if (auto* direction = dynamic_cast<const effect::DirectionEffect*>(&effect))
            return effect::DirectionEffectKind::of(*direction->effectKind).name() + " at " + at + " angle " +
                   realToText(direction->angle) + (direction->holdHitPoint ? " held" : "");
        if (auto* part = dynamic_cast<const effect::EffectPart*>(&effect))
            return "EffectPart at " + at + " angle " + realToText(part->angle);
        return effect.toString();
    }
    // Not owned, and null until battle() sets it. The overrides above write nothing while it is
    // null.
    RecordingBattleView* view = nullptr;
};

class BattleSceneEntitiesTest : public fakes::BattleFixture {
protected:
    // Connects the view after the start animation has been removed, so the effects of the opening
    // stay out of the trace. Tests with several cases call it once per case: the new scene
    // replaces the current one, and its lists carry nothing over.
    std::shared_ptr<EventScene> battle(SelectStage::Index stage = SelectStage::Stage7Scene) {
        auto scene = std::make_shared<EventScene>(stage);
        top->logic->changeState(scene, LATTIX_POS);
        scene->removeStartAnime(scene->startAnime);
        scene->view = &view();
        view().clear();
        return scene;
    }
    // A bean on the field with its armour, asking for its mini beans as its split does.
    std::shared_ptr<enemy::EnemyBean> splitBean(BattleScene& scene) {
        auto bean =
            std::dynamic_pointer_cast<enemy::EnemyBean>(scene.createEnemyBean(fakes::plan(EnemyClassKind::Bean)));
        // Puts the bean and its bomb into the lists, which is why later indexes start at 1 for
        // whatever the split adds.
        scene.createEnemyAndBomb(bean);
        bean->miniBeanSetup = std::make_shared<enemy::MiniBeanSetup>(*bean);
        // A request the scene picks up in its next frame. It is set directly, so the bean's own
        // split, and the counting it does there, doesn't take place.
        bean->createInstans = enemy::EnemyCreateInstance::MiniBean;
        return bean;
    }
    // Counts by the name of the sound, over the whole test.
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
    // The whole order matters: the slow blast at the point given, then the explosion, the shake
    // and the flash, and the end of the game last.
    EXPECT_THAT(view().trace(),
                ElementsAre("effect SlowAllExplosion at 100, 300 angle 0", "addEventEffect([object DirectionEffect])",
                            "addExplosion([object Explosion])", "shake 30", "effect FlashLight at 240, 400 angle 0",
                            "addEventEffect([object DirectionEffect])", "callGameOver GameClear"));
    EXPECT_TRUE(scene->allExplosion);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameClear);
    ASSERT_EQ(scene->explosionList.count, 1);
    // The explosion stands at 240, 400 and not at the point passed in. With a radius of 800 it
    // reaches far beyond the spot where the finale began.
    const auto& blast = *scene->explosionList.vector[0];
    EXPECT_EQ(blast.getR(), 800);
    EXPECT_EQ(blast.point.x, 240);
    EXPECT_EQ(blast.point.y, 400);
    // The slow blast and the flash. The explosion is kept in a list of its own.
    EXPECT_EQ(scene->effectList.count, 2);
}

TEST_F(BattleSceneEntitiesTest, ALastBombWhoseFuseRunsOutStartsTheFinaleWhereItIsDrawn) {
    auto scene = battle();
    // The true at the end of the plan has to reach the bomb as allExplosion, which the ASSERT
    // below makes sure of; an ordinary bomb would not show the finale.
    auto last = std::make_shared<stage::EnemyPlan>(EnemyClassKind::Tomato, 1, 200, 150, 200, 150, true);
    auto tomato = scene->createEnemyTomato(last);
    scene->createEnemyAndBomb(tomato);
    auto bomb = tomato->possessionBomb;
    ASSERT_TRUE(bomb && bomb->allExplosion);
    // Puts the bomb straight into the state that follows its fuse, so one frame is enough.
    bomb->state = enemy::EnemyBombStateKind::Remove;
    view().clear();
    frames(1);
    // The bomb has left its list by now, but the local pointer keeps it alive. The finale is
    // expected at its hit area point, which is taken from the bomb itself rather than worked out
    // here.
    const Point at = bomb->getHitAreaPoint();
    const std::string where = RecordingBattleView::pointText(at);
    // traceOf keeps the named calls in their order and leaves the rest out. The bomb is removed
    // before its finale begins.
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
    // What it makes, in order; the pieces' views come with them.
    std::vector<std::string> made;
    // Lines that begin with "effect " come from createEffectObject; the view's own calls are
    // passed over.
    for (const auto& call : view().trace())
        if (call.starts_with("effect ")) made.push_back(call);
    // The three pieces of debris fly a quarter turn apart, at 1, 2 and 3 times pi / 2. Angle 0 is
    // left out.
    EXPECT_THAT(made, ElementsAre("effect Dilapidated at 120, 770 angle 0", "effect SlowExplosion at 120, 770 angle 0",
                                  "effect EffectPart at 120, 770 angle " + realToText(std::numbers::pi / 2),
                                  "effect EffectPart at 120, 770 angle " + realToText(std::numbers::pi),
                                  "effect EffectPart at 120, 770 angle " + realToText(3 * std::numbers::pi / 2)));
    EXPECT_EQ(plays(sproutfall::util::SeKind::ExplosionLoose), 1);
    // Two blast effects and three pieces.
    EXPECT_EQ(scene->effectList.count, 5);
    // The event is for show: whoever reports the hit has to end the game.
    EXPECT_FALSE(scene->gameOver->isGameEnd());
}

TEST_F(BattleSceneEntitiesTest, ABeansSplitGivesThreeMiniBeansEachWithItsBombAndMarkerAndOneStain) {
    auto scene = battle();
    auto bean = splitBean(*scene);
    // Taken before the frame to show that making the mini beans adds nothing to the count. The
    // bean adds them when it splits, so counting here as well would enter each of them twice.
    const int32_t onField = scene->screenEnemy;
    view().clear();
    frames(1);
    // A mini bean is followed at once by its bomb, three times over, and the single stain comes
    // after the last pair.
    EXPECT_THAT(view().traceOf({"addEnemy", "addSubEnemy", "addEnemyBlood"}),
                ElementsAre("addEnemy([object EnemyMiniBean])", "addSubEnemy([object EnemyBomb])",
                            "addEnemy([object EnemyMiniBean])", "addSubEnemy([object EnemyBomb])",
                            "addEnemy([object EnemyMiniBean])", "addSubEnemy([object EnemyBomb])",
                            "addEnemyBlood([object EnemyBlood])"));
    // The request is used up; left standing, it would bring three more in the next frame.
    EXPECT_EQ(bean->createInstans, enemy::EnemyCreateInstance::No);
    // The bean counts its mini beans on the field as it splits.
    EXPECT_EQ(scene->screenEnemy, onField);
    // The bean at index 0 and its three mini beans, hence the i + 1 below.
    ASSERT_EQ(scene->enemyList.count, 4);
    for (int32_t i = 0; i < 3; ++i) {
        auto mini = std::dynamic_pointer_cast<enemy::EnemyMiniBean>(scene->enemyList.vector[size_t(i + 1)]);
        ASSERT_TRUE(mini);
        EXPECT_EQ(mini->makeNumber, i);
        // The same setup object for the three, not copies; makeNumber is what tells them apart.
        EXPECT_EQ(mini->setup, bean->miniBeanSetup);
        EXPECT_EQ(mini->kind, EnemyClassKind::MiniBean);
        ASSERT_TRUE(mini->possessionBomb && mini->enemyViewOrder);
        // The marker list runs parallel here: entry 0 came with the bean's own bomb, and the new
        // ones follow in the order of their mini beans.
        EXPECT_EQ(scene->sighterEffectList.vector[size_t(i + 1)], mini->possessionBomb->sighterEffect);
    }
    ASSERT_EQ(scene->enemyBloodList.count, 1);
    // Smaller than the stain of a death, which uses the full hitR: for a hitR of 20 this gives 18
    // instead of 30.
    EXPECT_DOUBLE_EQ(scene->enemyBloodList.vector[0]->bloodSize, bean->hitR * 0.6 * 1.5);
}

TEST_F(BattleSceneEntitiesTest, ASplitWithoutRoomMakesTheMiniBeansThatFitAndTheOthersLeaveTheCount) {
    // Free places in the two lists, and how many mini beans are to come of it.
    struct Case {
        int32_t enemyRoom, subEnemyRoom, made;
    };
    // A mini bean needs a place for itself and one for its bomb, so the smaller room decides: 1 in
    // the first case, 2 in the second, and none when both lists are full.
    for (const Case& c : {Case{1, 300, 1}, Case{1000, 2, 2}, Case{0, 0, 0}}) {
        auto scene = battle();
        auto bean = splitBean(*scene);
        // Fills the list until the wanted room is left. The bean is already in it and counted. If
        // the list has no more room than asked for, nothing is added.
        while (BattleScene::ENEMY_MAX_NUM - scene->enemyList.count > c.enemyRoom)
            scene->enemyList.set(std::make_shared<fakes::ProbeEnemy>(&view(), "e"));
        while (BattleScene::SUB_ENEMY_MAX_NUM - scene->subEnemyList.count > c.subEnemyRoom)
            scene->subEnemyList.set(std::make_shared<fakes::ProbeSubEnemy>(&view(), "s"));
        // The bean has counted its three mini beans.
        scene->screenEnemy = 3;
        view().clear();
        // Called directly instead of through a frame, so the trace holds this step and not a frame
        // of the many fillers.
        scene->createEnemyMiniBeans(bean);
        const std::string name = std::to_string(c.enemyRoom) + "/" + std::to_string(c.subEnemyRoom);
        EXPECT_EQ(view().traceOf({"addEnemy"}).size(), size_t(c.made)) << name;
        EXPECT_EQ(view().traceOf({"addSubEnemy"}).size(), size_t(c.made)) << name;
        // One stain in each case, even when no mini bean was made.
        EXPECT_EQ(view().traceOf({"addEnemyBlood"}).size(), 1u) << name;
        EXPECT_EQ(scene->screenEnemy, c.made) << name;
    }
}

TEST_F(BattleSceneEntitiesTest, ShotsAreMadeFromTheirShooterWithTheirMarkersAndNotAtAllIntoAFullList) {
    auto scene = battle();
    auto onion = scene->createEnemyOnion(fakes::plan(EnemyClassKind::Onion));
    scene->createEnemyAndBomb(onion);
    // Placed in the gear and the boss list by hand, without a bomb, so it takes no place in the
    // sub enemy list.
    auto boss = std::make_shared<fakes::ProbeBoss>(&view(), "boss");
    scene->gear.addChild(boss, LATTIX_POS);
    scene->bossList.set(boss);
    boss->point = {240, 200};
    // Requested before the enemy's shot, yet made after it: the order of the frame decides, not
    // that of the requests.
    boss->createInstans = enemy::BossCreateInstance::BossShotLine;
    // An offset from the shooter: the x is added to the onion's x, while the -94 becomes the
    // shot's height z and leaves its y alone.
    onion->createInstansPoint = {12, -94};
    onion->createInstans = enemy::EnemyCreateInstance::EnemyShotArc;
    view().clear();
    frames(1);
    EXPECT_THAT(view().traceOf({"addSubEnemy"}),
                ElementsAre("addSubEnemy([object EnemyShot])", "addSubEnemy([object BossShot])"));
    EXPECT_EQ(onion->createInstans, enemy::EnemyCreateInstance::No);
    EXPECT_EQ(boss->createInstans, enemy::BossCreateInstance::No);
    // The onion's own bomb at 0, then its shot at 1 and the boss's shot at 2. The markers stand at
    // the same indexes.
    ASSERT_EQ(scene->subEnemyList.count, 3);
    auto shot = std::dynamic_pointer_cast<enemy::EnemyShot>(scene->subEnemyList.vector[1]);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->point.x, onion->point.x + 12);
    EXPECT_EQ(shot->point.y, onion->point.y);
    EXPECT_EQ(shot->z, -94);
    EXPECT_DOUBLE_EQ(shot->hitR, onion->hitR * 0.7);
    EXPECT_EQ(shot->kind, enemy::SubEnemyClassKind::Shot);
    EXPECT_TRUE(shot->subEnemyViewOrder);
    EXPECT_EQ(scene->sighterEffectList.vector[1], shot->sighterEffect);
    auto bossShot = std::dynamic_pointer_cast<enemy::BossShot>(scene->subEnemyList.vector[2]);
    ASSERT_TRUE(bossShot);
    EXPECT_EQ(scene->sighterEffectList.vector[2], bossShot->sighterEffect);

    // Fills the sub enemy list alone, so the marker list still has the entries from before.
    while (!scene->subEnemyList.checkLengthOver())
        scene->subEnemyList.set(std::make_shared<fakes::ProbeSubEnemy>(&view(), "s"));
    const int32_t markers = scene->sighterEffectList.count;
    view().clear();
    // Both are called directly, as the earlier requests have been cleared.
    scene->createEnemyShot(onion);
    scene->createBossShot(boss);
    EXPECT_THAT(view().trace(), ElementsAre());
    // The room is checked before anything is made; otherwise a marker would stay behind without a
    // shot to belong to it.
    EXPECT_EQ(scene->sighterEffectList.count, markers);
}

TEST_F(BattleSceneEntitiesTest, EitherBossShotRequestGivesOneBossShotAndIsCleared) {
    for (const auto request : {enemy::BossCreateInstance::BossShotLine, enemy::BossCreateInstance::BossShotThreeWay}) {
        SCOPED_TRACE(enemy::BossCreateInstance::of(request).name());
        auto scene = battle();
        auto boss = std::make_shared<fakes::ProbeBoss>(&view(), "boss");
        scene->gear.addChild(boss, LATTIX_POS);
        scene->bossList.set(boss);
        boss->point = {240, 200};
        // The two kinds of request are handled alike by the scene: one shot, then cleared.
        boss->createInstans = request;
        view().clear();
        frames(1);
        // The boss aims each shot itself: a three-way attack asks three times.
        EXPECT_THAT(view().traceOf({"addSubEnemy"}), ElementsAre("addSubEnemy([object BossShot])"));
        EXPECT_EQ(boss->createInstans, enemy::BossCreateInstance::No);
        // The boss has no bomb here, so its shot and the shot's marker are the first in their
        // lists.
        ASSERT_EQ(scene->subEnemyList.count, 1);
        auto shot = std::dynamic_pointer_cast<enemy::BossShot>(scene->subEnemyList.vector[0]);
        ASSERT_TRUE(shot);
        EXPECT_EQ(scene->sighterEffectList.vector[0], shot->sighterEffect);
    }
}

// An enemy on the field with its parts and stain set as a kind sets them.
std::shared_ptr<fakes::ProbeEnemy> brokenEnemy(BattleScene& scene, RecordingBattleView& view) {
    // Entered in the gear and in the enemy list, as a frame needs to reach it, but without a bomb.
    // The figures are chosen to be easy to follow: three parts, a blast radius of 80 that halves
    // to 40, and a hitR of 20 whose stain is 30.
    auto enemy = std::make_shared<fakes::ProbeEnemy>(&view, "enemy");
    scene.gear.addChild(enemy, LATTIX_POS);
    scene.enemyList.set(enemy);
    enemy->point = {200, 400};
    enemy->hitR = 20;
    enemy->explosionR = 80;
    enemy->partCount = 3;
    enemy->partSize = 20;
    enemy->partWeight = 15;
    return enemy;
}

TEST_F(BattleSceneEntitiesTest, APartRequestThrowsItsPartsWithHalfTheBlastRadiusAndADeathWithAllOfIt) {
    struct Case {
        // The name shown on failure, the change that sets the enemy off, and the blast radius its
        // parts should carry.
        const char* what;
        std::function<void(fakes::ProbeEnemy&)> set;
        double partRadius;
    };
    // The same enemy with explosionR 80 in both: a request passes on half of it, a death the
    // whole.
    const Case cases[] = {
        {"a part request", [](fakes::ProbeEnemy& e) { e.createInstans = enemy::EnemyCreateInstance::Part; }, 40},
        {"a death", [](fakes::ProbeEnemy& e) { e.state = enemy::EnemyStateKind::ForceDelete; }, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = battle();
        auto enemy = brokenEnemy(*scene, view());
        c.set(*enemy);
        frames(1);
        // As many as the enemy's partCount. The check comes before the loop, which would pass
        // unnoticed over an empty list.
        ASSERT_EQ(scene->enemyPartList.count, 3);
        scene->enemyPartList.loop([&](const std::shared_ptr<effect::EnemyPart>& part) {
            EXPECT_EQ(part->explosionR, c.partRadius);
            EXPECT_EQ(part->enemyClassKind, EnemyClassKind::Tomato);
        });
        EXPECT_EQ(enemy->createInstans, enemy::EnemyCreateInstance::No);
    }
}

TEST_F(BattleSceneEntitiesTest, ADeathWithNoRoomForPartsOrInLowQualityStillLeavesItsStainAndDies) {
    for (const bool lowQuality : {false, true}) {
        SCOPED_TRACE(lowQuality ? "low quality" : "800 parts flying");
        auto scene = battle();
        if (lowQuality)
            scene->lowQuality = true;
        else
            while (!scene->enemyPartList.checkLengthOver())
                scene->enemyPartList.set(std::make_shared<fakes::ProbePart>(&view(), "part"));
        // Full in one case and not in the other, so the test compares with the count before the
        // death instead of a fixed number.
        const int32_t parts = scene->enemyPartList.count;
        auto enemy = brokenEnemy(*scene, view());
        enemy->state = enemy::EnemyStateKind::ForceDelete;
        view().clear();
        frames(1);
        EXPECT_EQ(scene->enemyPartList.count, parts);
        EXPECT_TRUE(view().traceOf({"addEnemyPart"}).empty());
        // The stain comes first, and then the enemy is still asked whether it can go. Leaving
        // early for want of parts would skip both, and the dead enemy would stay on the field.
        EXPECT_THAT(view().traceOf({"addEnemyBlood", "enemy.checkThisRemove"}),
                    ElementsAre("addEnemyBlood([object EnemyBlood])", "enemy.checkThisRemove"));
        ASSERT_EQ(scene->enemyBloodList.count, 1);
        // The full hitR times 1.5, that is 30, the same with or without parts.
        EXPECT_DOUBLE_EQ(scene->enemyBloodList.vector[0]->bloodSize, 20 * 1.5);
    }
}

}  // namespace
