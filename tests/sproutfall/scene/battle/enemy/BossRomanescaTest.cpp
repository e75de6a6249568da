// The Romanesca on the field: its fall and landing, out of reach until it turns to its
// formations; one stamina point per blast with its damage window, shown on the boss gauge, the
// push of a blast and the line hits that only show; the walks and the attacks of its formations,
// one after another as the spawner finishes them; its death with the finale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/util/SoundManager.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::BossAnimeKind;
using enemy::BossCreateInstance;
using enemy::BossRomanesca;
using enemy::BossRomanescaFormation;
using enemy::BossStateKind;
using platform::random::MersenneTwister;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::util::SeKind;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr double kDegree = std::numbers::pi / 180;
// Updates from the boss's creation to the one in which it turns to its first formation: it lands
// in its 34th and stands 50 more.
constexpr int kReady = 84;

// A battle that writes down where its finale starts, and whose village may be made to hold out
// against the shots that reach it.
class FinaleScene : public BattleScene {
public:
    explicit FinaleScene(SelectStage::Index stage) : BattleScene(SelectStage::of(stage)) {}
    void allExplosionStart(const platform::geom::Point& at) override { finales.push_back(at); }
    void callGameOver(sproutfall::scene::battle::system::GameOverKind::Index kind) override {
        if (villageHolds && kind == sproutfall::scene::battle::system::GameOverKind::GameOver) return;
        BattleScene::callGameOver(kind);
    }
    std::vector<platform::geom::Point> finales;
    bool villageHolds = false;
};

// Formation plans of all three series in which every formation is finished as soon as it begins.
sproutfall::scene::battle::stage::SpawnPlanLibrary::Finder briskFormations() {
    using namespace sproutfall::scene::battle::stage;
    auto quiet = fakes::quietSpawnPlans();
    return [quiet](const std::string& name) -> std::optional<std::string> {
        const auto expected = SpawnPlanName::expected(name);
        if (!expected || expected->kind != SpawnPlanKind::Formation) return quiet(name);
        std::string text = "plan formation\nframes 10\n";
        for (int32_t place = 1; place <= SpawnPlanName::FORMATIONS_IN_SERIES; ++place) {
            const std::string frame = std::to_string(place);
            text += "label " + frame + " " + SpawnPlanName::formationLabel(expected->series, place) + "\n";
            text += frame + " formationChange 0 0\n";
        }
        return text;
    };
}

class BossRomanescaTest : public fakes::EnemyBattleFixture {
protected:
    void begin(SelectStage::Index stage = SelectStage::Stage5Scene) {
        finaleScene = std::make_shared<FinaleScene>(stage);
        top->logic->changeState(finaleScene, LATTIX_POS);
        finaleScene->removeStartAnime(finaleScene->startAnime);
        scene = finaleScene;
        hitPass = std::make_shared<HitPass>();
        scene->createEffectObject(hitPass);
        view().clear();
    }
    // The boss as the spawn step makes it: listed, updated by the battle's frames.
    std::shared_ptr<BossRomanesca> spawnBoss() {
        return std::dynamic_pointer_cast<BossRomanesca>(scene->createBossRomanesca());
    }
    // A boss made and shown as the battle makes one, but not listed: the test updates it, as the
    // frame would, and plays the spawner's part.
    std::shared_ptr<BossRomanesca> benchBoss() {
        auto boss = std::make_shared<BossRomanesca>(scene->selectStage);
        scene->gear.addChild(boss, LATTIX_POS);
        boss->setViewOrder(view().addBoss(boss, boss));
        boss->startAiState();
        using Formation = stage::BossRomanescaSelectFormation;
        const auto stage = SelectStage::indexOf(scene->selectStage);
        scene->enemyCreate->bossRomanescaEnemyCreate(stage == SelectStage::Stage10Scene   ? Formation::Formation1Scene
                                                     : stage == SelectStage::Stage20Scene ? Formation::Formation2Scene
                                                                                          : Formation::Formation3Scene);
        return boss;
    }
    // Updates of a bench boss, each with the sound requests of a frame; a shot request is served
    // as the battle serves it, and the updates that raised one are written down.
    void step(BossRomanesca& boss, int count = 1) {
        for (int i = 0; i < count; ++i) {
            boss.update();
            ++updates;
            if (boss.createInstans != BossCreateInstance::No) {
                shots.push_back(updates);
                shotAngles.push_back(boss.attackAngle);
                boss.bossCreateInstanceEnd();
            }
            scene->soundManager->reset();
        }
    }
    // A blast on the boss as the hit pass gives it, inside the next frame; the answers of its
    // damage, in order.
    void blastsNextFrame(const std::shared_ptr<BossRomanesca>& boss, int count, std::function<void()> before = {}) {
        hitPass->queued.push_back([this, boss, count, before] {
            if (before) before();
            for (int i = 0; i < count; ++i) {
                auto area = blastAt(boss->getHitAreaPoint());
                stateAtHit = boss->state;
                if (boss->isHitValid(area) && area->hitTest({boss->getHitAreaPoint(), boss->hitR}))
                    answers.push_back(boss->calcDamage(area));
            }
        });
        frames(1);
    }
    int plays(SeKind::Index kind) { return played(SeKind::soundOf(SeKind::of(kind))); }
    std::vector<std::string> poses() {
        std::vector<std::string> out;
        for (const auto& call : view().traceOf({"callBossAnime"}))
            out.push_back(call.substr(call.rfind(' ') + 1, call.size() - call.rfind(' ') - 2));
        return out;
    }
    template <typename State>
    static bool in(const BossRomanesca& boss) {
        return dynamic_cast<const State*>(boss.aiState) != nullptr;
    }
    // Seeds the battle's generator with the first seed whose next draw passes the test; that draw.
    double seedFor(const std::function<bool(double)>& wanted) {
        for (uint32_t seed = 1;; ++seed) {
            MersenneTwister probe(seed);
            const double draw = probe.nextReal();
            if (!wanted(draw)) continue;
            scene->mersenne->setSeed(seed);
            return draw;
        }
    }

    std::shared_ptr<FinaleScene> finaleScene;
    int updates = 0;
    std::vector<int> shots;
    std::vector<double> shotAngles;
    std::vector<bool> answers;
    BossStateKind::Index stateAtHit = BossStateKind::Normal;
};

TEST_F(BossRomanescaTest, TheStageSetsItsStaminaItsFormationSeriesAndItsLandingCutin) {
    struct Case {
        SelectStage::Index stage;
        int32_t stamina;
        BossRomanescaFormation::Index first;
        bool cutin;
    };
    const Case cases[] = {
        {SelectStage::Stage10Scene, 8, BossRomanescaFormation::Boss0101, true},
        {SelectStage::Stage20Scene, 12, BossRomanescaFormation::Boss0201, false},
        {SelectStage::Stage5Scene, 24, BossRomanescaFormation::Boss0301, false},
        {SelectStage::ExStage5Scene, 24, BossRomanescaFormation::Boss0301, false},
    };
    for (const auto& c : cases) {
        const std::string stage = SelectStage::of(c.stage).name();
        begin(c.stage);
        auto boss = spawnBoss();
        EXPECT_EQ(boss->bossStamina, c.stamina) << stage;
        EXPECT_EQ(boss->cutinType, c.cutin) << stage;
        EXPECT_EQ(boss->shadowScale, 3) << stage;
        EXPECT_EQ(boss->bossFormation, BossRomanescaFormation::No) << stage;
        frames(34);
        EXPECT_EQ(scene->cutinAnimeScene || scene->cutinAnime != nullptr, c.cutin) << stage;
        // The cut-in holds the battle still while it plays.
        int waited = 0;
        while (!scene->bossMode && waited++ < 200) frames(1);
        EXPECT_EQ(boss->bossFormation, c.first) << stage;
        EXPECT_TRUE(scene->bossGauge->flag) << stage;
    }
}

TEST_F(BossRomanescaTest, FallsOntoTheFieldLandsWithAShakeAndIsOutOfReachUntilItsFiftiethStepOnTheGround) {
    begin();
    auto boss = spawnBoss();
    EXPECT_EQ(boss->point.x, 240);
    EXPECT_EQ(boss->point.y, 200);
    EXPECT_EQ(boss->z, -550);
    EXPECT_EQ(boss->state, BossStateKind::Appearance);
    frames(33);
    EXPECT_LT(boss->z, 0);
    EXPECT_EQ(plays(SeKind::ShootHitHarpoon), 0);
    frames(1);
    EXPECT_EQ(boss->z, 0);
    EXPECT_EQ(plays(SeKind::ShootHitHarpoon), 1);
    EXPECT_EQ(scene->screenShakesReat, 30 * 0.6);
    EXPECT_TRUE(scene->bossGauge->flag);

    frames(kReady - 35);
    EXPECT_EQ(boss->state, BossStateKind::Appearance);
    EXPECT_FALSE(boss->isHitValid(blastAt(boss->getHitAreaPoint())));
    EXPECT_FALSE(scene->bossMode);
    frames(1);
    EXPECT_EQ(boss->state, BossStateKind::Normal);
    EXPECT_TRUE(boss->isHitValid(blastAt(boss->getHitAreaPoint())));
    EXPECT_TRUE(scene->bossMode);
    EXPECT_EQ(boss->bossFormation, BossRomanescaFormation::Boss0301);
    EXPECT_TRUE(boss->formationFlag);
    EXPECT_THAT(poses(), ElementsAre("appearance", "pop", "wait"));
}

TEST_F(BossRomanescaTest,
       TwoBlastsInOneFrameCostOneStaminaAndTheWindowOfTenEndsInTheEleventhFrameWhateverBlastsItInside) {
    begin();
    auto boss = spawnBoss();
    frames(kReady);
    blastsNextFrame(boss, 2);  // frame F
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(boss->bossStamina, 23);
    EXPECT_EQ(boss->state, BossStateKind::Damage);
    EXPECT_EQ(boss->damageCount, 10);
    EXPECT_EQ(plays(SeKind::HitBossVoice), 1);

    frames(4);  // F+1 .. F+4
    // A blast inside the window does nothing: no stamina, no new window, no new damage pose.
    answers.clear();
    blastsNextFrame(boss, 1);  // F+5
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(boss->bossStamina, 23);
    EXPECT_EQ(boss->damageCount, 5);
    EXPECT_EQ(plays(SeKind::HitBossVoice), 1);
    EXPECT_THAT(poses(), Contains("damage").Times(1));

    frames(5);  // F+6 .. F+10
    EXPECT_EQ(boss->state, BossStateKind::Damage);
    // In F+11 the window is over before the hits: a blast there hurts again.
    answers.clear();
    blastsNextFrame(boss, 1);
    EXPECT_EQ(stateAtHit, BossStateKind::Normal);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(boss->bossStamina, 22);
    EXPECT_EQ(boss->state, BossStateKind::Damage);
}

TEST_F(BossRomanescaTest, ItsGaugeStartsFullAtItsLandingAndAfterEachHurtingBlastShowsTheStaminaLeft) {
    begin(SelectStage::Stage20Scene);
    auto boss = spawnBoss();
    const auto& gauge = *scene->bossGauge;
    frames(33);
    EXPECT_FALSE(gauge.flag) << "unseen while the boss falls";
    frames(1);
    EXPECT_TRUE(gauge.flag);
    EXPECT_EQ(gauge.bossMaxHp, 12);
    EXPECT_EQ(gauge.nowGaugeScale, 5);
    frames(kReady - 34);

    std::vector<double> bars;
    while (boss->bossStamina > 0 && bars.size() < 12) {
        blastsNextFrame(boss, 1);
        bars.push_back(gauge.nowGaugeScale);
        // Neither a blast in the damage window nor a rifle shot moves the bar.
        blastsNextFrame(boss, 1);
        hitPass->queued.push_back([&] { boss->calcDamage(laserAt(boss->getHitAreaPoint())); });
        frames(1);
        EXPECT_EQ(gauge.nowGaugeScale, bars.back()) << "after hurting blast " << bars.size();
        frames(8);
    }
    EXPECT_THAT(bars, ::testing::Pointwise(::testing::DoubleNear(1e-9),
                                           {55 / 12.0, 50 / 12.0, 3.75, 40 / 12.0, 35 / 12.0, 2.5, 25 / 12.0, 20 / 12.0,
                                            1.25, 10 / 12.0, 5 / 12.0, 0.0}));
    EXPECT_EQ(boss->state, BossStateKind::Corpse);
}

TEST_F(BossRomanescaTest, LinesShowTheirHitAndSoundButNeverHurtItWhileASecondBlastInTheWindowDoesNothing) {
    begin();
    auto boss = spawnBoss();
    frames(kReady);
    bool laser = true, arrow = true;
    hitPass->queued.push_back([&] {
        laser = boss->calcDamage(laserAt(boss->getHitAreaPoint()));
        arrow = boss->calcDamage(arrowAt(boss->getHitAreaPoint()));
    });
    frames(1);
    EXPECT_FALSE(laser);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(boss->bossStamina, 24);
    EXPECT_EQ(boss->state, BossStateKind::Normal);
    EXPECT_EQ(plays(SeKind::Hit02), 1);
    EXPECT_EQ(plays(SeKind::Arrow02), 1);
    // A graze and an arrow, held on the boss.
    EXPECT_EQ(boss->effectObjectList.count, 2);

    blastsNextFrame(boss, 1);
    answers.clear();
    blastsNextFrame(boss, 1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(boss->bossStamina, 23);
}

TEST_F(BossRomanescaTest, ABlastPushesItUpSevenAFrameNoHigherThan200AndItsDamageAlwaysEndsInWait) {
    begin();
    auto boss = spawnBoss();
    frames(kReady + 3);  // walking
    ASSERT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
    blastsNextFrame(boss, 1, [&] { boss->point.y = 235; });
    EXPECT_EQ(plays(SeKind::HitBossVoice), 1);
    std::vector<double> ys;
    for (int i = 0; i < 11; ++i) {
        frames(1);
        ys.push_back(boss->point.y);
    }
    EXPECT_THAT(ys, ElementsAreArray({228.0, 221.0, 214.0, 207.0, 200.0, 200.0, 200.0, 200.0, 200.0, 200.0, 200.0}));
    EXPECT_EQ(boss->state, BossStateKind::Normal);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Damage>(*boss));
    frames(1);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss));
    EXPECT_EQ(boss->animusPoint.y, 0);
    // The damage pose plays on through the wait's count.
    EXPECT_EQ(boss->isAnime, "damage");
    frames(50);
    EXPECT_EQ(boss->isAnime, "damage");
    frames(1);
    EXPECT_EQ(boss->isAnime, "wait");
}

TEST_F(BossRomanescaTest, AWalkHeadsPiTimesItsDrawTowardTheMiddleFor25FramesAt2Point8AndStopsBy350) {
    struct Case {
        double x, y;
        // The range of the angle's draw: below 0.5 heads right of straight down, above it left.
        double low, high;
        // The way it walks: drawn, or mirrored toward x 240.
        bool mirrored;
    };
    const Case cases[] = {
        {240, 200, 0.6, 0.9, false},                               // at the middle it keeps its way
        {100, 200, 0.6, 0.9, true},                                // heading out of the left half
        {100, 200, 0.1, 0.4, false},  {380, 200, 0.1, 0.4, true},  // heading out of the right half
        {240, 340, 0.3, 0.45, false},
    };
    for (const auto& c : cases) {
        begin();
        auto boss = benchBoss();
        step(*boss, kReady);
        ASSERT_EQ(boss->bossFormation, BossRomanescaFormation::Boss0301);
        boss->point = {c.x, c.y};
        const double r1 = seedFor([&](double r) { return r > c.low && r < c.high; });
        step(*boss);
        ASSERT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
        EXPECT_DOUBLE_EQ(boss->basicAngle, std::numbers::pi * r1);
        const double wayX = std::cos(std::numbers::pi * r1) * (c.mirrored ? -1 : 1);
        const double wayY = std::sin(std::numbers::pi * r1);
        EXPECT_NEAR(boss->walkAnglePoint.x, wayX, 1e-12) << c.x;
        EXPECT_NEAR(boss->walkAnglePoint.y, wayY, 1e-12) << c.x;
        // It moved in the update that began the walk and moves in 24 more.
        EXPECT_NEAR(boss->point.x, c.x + 2.8 * wayX, 1e-9);
        step(*boss, 23);
        EXPECT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
        step(*boss);
        EXPECT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
        EXPECT_NEAR(boss->point.x, c.x + 70 * wayX, 1e-9) << c.x;
        if (c.y + 70 * wayY <= 350) {
            EXPECT_NEAR(boss->point.y, c.y + 70 * wayY, 1e-9) << c.x;
        }
        step(*boss);
        EXPECT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss));
        EXPECT_NEAR(boss->point.x, c.x + 70 * wayX, 1e-9) << c.x;
        EXPECT_LE(boss->point.y, 350) << c.x;
        if (c.y == 340) {
            EXPECT_EQ(boss->point.y, 350);
        }
        EXPECT_EQ(boss->isAnime, "wait");
    }
}

TEST_F(BossRomanescaTest, AnAttackAimsOnceAtJustAboveThePlayerAndFiresOnItsStagesSchedule) {
    struct Case {
        SelectStage::Index stage;
        int32_t count;
        std::vector<int> shotSteps;
        std::vector<double> turns;
    };
    const Case cases[] = {
        {SelectStage::Stage5Scene, 59, {30, 31}, {10 * kDegree, -10 * kDegree}},
        {SelectStage::Stage10Scene, 59, {30, 31}, {10 * kDegree, -10 * kDegree}},
        {SelectStage::Stage20Scene, 118, {30, 45, 60, 75, 90}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::string stage = SelectStage::of(c.stage).name();
        begin(c.stage);
        auto boss = benchBoss();
        step(*boss, kReady + 26);  // landed, turned to its first formation and walked
        ASSERT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss)) << stage;
        boss->formationStop();
        step(*boss);  // the next formation
        ASSERT_TRUE(boss->bossRomanescaAttackFormation()) << stage;
        boss->point = {300, 260};
        step(*boss);  // the attack begins
        ASSERT_TRUE(in<enemy::_BossRomanesca::Attack>(*boss)) << stage;
        EXPECT_EQ(boss->waitCount, c.count) << stage;
        EXPECT_EQ(boss->isAnime, "ready") << stage;
        const double aim = std::atan2(580 - 260, 240 - 300);
        EXPECT_DOUBLE_EQ(boss->attackAngle, aim) << stage;

        const int begun = updates;
        const int fired = plays(SeKind::ShootFireball);
        shots.clear();
        shotAngles.clear();
        // The boss is pushed aside between its shots: the aim stays as it was taken.
        for (int s = 1; s < c.count; ++s) {
            step(*boss);
            if (s == 20) boss->point = {120, 330};
            ASSERT_TRUE(in<enemy::_BossRomanesca::Attack>(*boss)) << stage << " " << s;
        }
        step(*boss);
        EXPECT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss)) << stage;
        std::vector<int> at;
        for (int u : shots) at.push_back(u - begun);
        EXPECT_EQ(at, c.shotSteps) << stage;
        ASSERT_EQ(shotAngles.size(), c.turns.size()) << stage;
        for (size_t i = 0; i < c.turns.size(); ++i) EXPECT_NEAR(shotAngles[i], aim + c.turns[i], 1e-12) << stage;
        EXPECT_EQ(plays(SeKind::ShootFireball) - fired, int(c.shotSteps.size())) << stage;
        const auto p = poses();
        EXPECT_EQ(std::count(p.begin(), p.end(), "action"), long(c.shotSteps.size())) << stage;
    }
}

TEST_F(BossRomanescaTest, AFinishedFormationWaitsForTheWalkAndABlastCancelsTheShotsStillToCome) {
    begin();
    auto boss = benchBoss();
    step(*boss, kReady + 1);
    ASSERT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
    // The spawner is done at once; the walk goes on to its end all the same.
    boss->formationStop();
    step(*boss, 24);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Walk>(*boss));
    step(*boss);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss));
    EXPECT_EQ(boss->bossFormation, BossRomanescaFormation::Boss0301);
    step(*boss);
    EXPECT_EQ(boss->bossFormation, BossRomanescaFormation::Boss0302);
    EXPECT_TRUE(boss->formationFlag);
    step(*boss, 10);
    ASSERT_TRUE(in<enemy::_BossRomanesca::Attack>(*boss));

    // A blast before the first shot: the attack is over, and the next formation is the one after.
    boss->calcDamage(blastAt(boss->getHitAreaPoint()));
    boss->formationStop();
    step(*boss, 11);
    EXPECT_EQ(boss->state, BossStateKind::Normal);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Damage>(*boss));
    step(*boss);
    EXPECT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss));
    step(*boss);
    EXPECT_EQ(boss->bossFormation, BossRomanescaFormation::Boss0303);
    step(*boss, 60);
    EXPECT_THAT(shots, ElementsAre());
}

TEST_F(BossRomanescaTest, TheSpawnerFinishingEachFormationLeadsItThroughItsSeriesAndBackToItsFirst) {
    stage::SpawnPlanLibrary::install(briskFormations());
    begin();
    finaleScene->villageHolds = true;  // its shots would end the battle before the series comes round
    auto boss = spawnBoss();
    std::vector<BossRomanescaFormation::Index> formations;
    std::vector<std::string> kinds;
    auto last = boss->bossFormation;
    for (int frame = 0; frame < 800 && formations.size() < 7; ++frame) {
        frames(1);
        if (boss->bossFormation == last) continue;
        last = boss->bossFormation;
        formations.push_back(last);
        frames(1);
        kinds.push_back(boss->isAnime);
    }
    using F = BossRomanescaFormation;
    EXPECT_THAT(formations,
                ElementsAre(F::Boss0301, F::Boss0302, F::Boss0303, F::Boss0304, F::Boss0305, F::Boss0306, F::Boss0301));
    EXPECT_THAT(kinds, ElementsAre("walk", "ready", "walk", "ready", "walk", "ready", "walk"));
    // The spawner jumped to each formation's label as the boss picked it.
    EXPECT_EQ(scene->enemyCreate->bossEnemyCreateFrame, 1);
}

TEST_F(BossRomanescaTest, ItsDeathLeavesAStainLiesAsACorpseAndSetsOffTheFinaleInItsFiftyFirstUpdate) {
    begin();
    auto boss = spawnBoss();
    frames(kReady);
    boss->bossStamina = 1;
    const int bloodsBefore = scene->enemyBloodList.count;
    blastsNextFrame(boss, 1);  // frame D
    EXPECT_EQ(boss->bossStamina, 0);
    EXPECT_EQ(boss->state, BossStateKind::Corpse);
    EXPECT_EQ(boss->isAnime, "corpse");
    ASSERT_EQ(scene->enemyBloodList.count, bloodsBefore + 1);
    std::shared_ptr<effect::EnemyBlood> stain;
    scene->enemyBloodList.loop([&](const std::shared_ptr<effect::EnemyBlood>& b) { stain = b; });
    EXPECT_DOUBLE_EQ(stain->bloodSize, boss->hitR * 0.7 * 1.5);
    EXPECT_EQ(stain->point.y, boss->point.y) << "at its feet: the offset's height is not added";
    EXPECT_EQ(plays(SeKind::ExplosionLightSweep), 1);
    EXPECT_EQ(view().traceOf({"captureScreenshot"}).size(), 1u);
    EXPECT_FALSE(boss->isHitValid(blastAt(boss->getHitAreaPoint())));
    EXPECT_TRUE(boss->isShadowDisplay);

    frames(50);
    EXPECT_EQ(boss->state, BossStateKind::Corpse);
    EXPECT_TRUE(finaleScene->finales.empty());
    const auto at = boss->point;
    frames(1);
    ASSERT_EQ(finaleScene->finales.size(), 1u);
    EXPECT_EQ(finaleScene->finales[0].x, at.x);
    EXPECT_EQ(finaleScene->finales[0].y, at.y);
    EXPECT_EQ(boss->state, BossStateKind::Remove);
    // Removed in that frame with a last burst of its parts.
    EXPECT_EQ(scene->bossList.count, 0);
    EXPECT_EQ(view().traceOf({"removeBoss"}).size(), 1u);
    int parts = 0;
    scene->enemyPartList.loop([&](const std::shared_ptr<effect::EnemyPart>& part) {
        ++parts;
        EXPECT_EQ(part->explosionR, 140);
        EXPECT_EQ(part->enemyClassKind, enemy::EnemyClassKind::Romanesca);
    });
    EXPECT_EQ(parts, 16);
}

TEST_F(BossRomanescaTest, ItsHitCircleStaysInsideTheWallsAndItsPointNoHigherThan200) {
    begin();
    auto boss = benchBoss();
    step(*boss, kReady + 26);
    ASSERT_TRUE(in<enemy::_BossRomanesca::Wait>(*boss));
    for (double x : {-100.0, 600.0}) {
        boss->point = {x, 120};
        boss->animusPoint = {x < 0 ? -4.0 : 4.0, -3};
        boss->walkAnglePoint = {x < 0 ? -1.0 : 1.0, 0};
        // The clamp takes the circle as it stood; the update reads the next one after it.
        const double r = boss->hitR, offset = boss->hitPoint.x;
        boss->update();
        const double centre = boss->point.x + offset;
        EXPECT_DOUBLE_EQ(x < 0 ? centre - r : centre + r, x < 0 ? 20 : 460) << x;
        EXPECT_EQ(boss->point.y, 200) << x;
        // Turned back from the wall.
        EXPECT_EQ(boss->animusPoint.x > 0, x < 0) << x;
        EXPECT_EQ(boss->walkAnglePoint.x > 0, x < 0) << x;
    }
}

}  // namespace
