// The battle scene on the fake runtime against the recording battle view: its set-up, the order
// of one frame, the spawn step's full lists, the end countdown, the screen shake, the challenge
// refresh and the low-quality fallback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/gameResult/EndlessGameEndScene.h"
#include "sproutfall/scene/gameResult/GameClearScene.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using fakes::plan;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using fakes::RecordingBattleView;

namespace {

// A block that writes down which attack areas the hit pass tries on it, and refuses each.
class HitNotingBlock : public fakes::ProbeBlock {
public:
    using ProbeBlock::ProbeBlock;
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override {
        // An area that is not a ProbeMark leaves the cast null and is written as "?", so an
        // unexpected attack shows up in the trace instead of being read through a null pointer.
        const auto* probe = dynamic_cast<const fakes::ProbeMark*>(area.get());
        mark("isHitValid(" + (probe ? probe->name : std::string("?")) + ")");
        return false;
    }
};

// The challenge list that runs a step of the test's own when the battle refreshes it.
class HookedChallengeList : public fakes::CountingChallengeList {
public:
    void battleSceneChallengeListUpdate() override {
        // The base runs first so that its own count and trace entry are in place before the hook
        // adds anything; the frame test relies on that order. The hook is optional, and calling an
        // empty std::function would throw, hence the check.
        CountingChallengeList::battleSceneChallengeListUpdate();
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

class BattleSceneTest : public fakes::BattleFixture {
protected:
    // Puts an entity into the scene's tree and one of its lists, as the scene's own creations do.
    template <typename List, typename T>
    std::shared_ptr<T> put(BattleScene& scene, List& list, std::shared_ptr<T> entity) {
        // Nothing here tells the view about the entity, so no add call enters the trace. The list
        // parameter is a template because each list holds a different type, and the concrete type
        // comes back so that a test can go on setting probe fields such as onUpdate.
        scene.gear.addChild(entity, LATTIX_POS);
        list.set(entity);
        return entity;
    }
    // Raises a battle input the way the battle view does, during the view's input update.
    void raiseDuringNextInputUpdate(const lattix::util::EnumValue& input) {
        // The input is captured by copy because the hook runs after this function has returned,
        // when a reference to the caller's temporary would be dead. The hook clears itself as its
        // last step, so one call raises the input in one input update and later frames are
        // unaffected.
        onInputUpdate = [this, input] {
            viewRoot->hook->viewInput(input, LATTIX_POS);
            onInputUpdate = nullptr;
        };
    }
    std::shared_ptr<sproutfall::context::LogicScene> currentScene() { return top->logic->currentScene(); }
    // Dereferences the save without a check, so it may be used only once the save data has been
    // loaded.
    sproutfall::save::SaveDataVersion3& save() { return *top->globalStatus->saveData; }
    fakes::RecordingBattleView* rv() { return &view(); }
};

// Gives the names in the order the tree holds its children, which lets a test compare the order of
// creation with a plain list of strings.
std::vector<std::string> childrenOf(BattleScene& scene) {
    std::vector<std::string> names;
    for (const auto& child : scene.gear.children()) names.push_back(child->toString());
    return names;
}

TEST_F(BattleSceneTest, SetUpPublishesItselfAndItsViewAndMakesEverythingInOrder) {
    // Slots 0 and 2 are filled and 1 and 3 left empty. The tower list keeps one place per slot, so
    // the second tower stands at index 2 with position 2, and the empty slots stay null instead of
    // the towers closing up.
    save().villageStatus->villagerPlaced = {true, false, true, false};
    save().villageStatus->playerGrenadeEnabled = true;
    auto scene = startBattle(SelectStage::Stage1Scene);

    EXPECT_THAT(viewRoot->trace, ::testing::Contains("changeScene(BattleScene)"));
    EXPECT_THAT(
        view().trace(),
        ElementsAre("addTimeCount([object TimeCount], Time)", "addStartAnime([object BattleStartAnime])",
                    "addLineOfFire([object LineOfFire])", "addShotButton([object ShotButton])",
                    "addPlayer([object Player])", "addBossGauge([object BossGauge])",
                    "addFlickAttack([object FlickAttack])", "addTower([object Tower])", "addTower([object Tower])"));
    // The tree holds more than the view was shown: the game-over object, the combo, the score and
    // the enemy creator appear here but have no add call in the view's trace above. The creator
    // comes last, after the towers.
    EXPECT_THAT(childrenOf(*scene),
                ElementsAre("[object GameOverClass]", "[object Combo]", "[object GameScore]", "[object TimeCount]",
                            "[object BattleStartAnime]", "[object LineOfFire]", "[object ShotButton]",
                            "[object Player]", "[object BossGauge]", "[object FlickAttack]", "[object Tower]",
                            "[object Tower]", "[object EnemyCreate]"));
    // An assertion that stops the test, because the lines below dereference both towers.
    ASSERT_TRUE(scene->towerList[0] && scene->towerList[2]);
    EXPECT_EQ(scene->towerList[2]->position, 2);
    EXPECT_FALSE(scene->towerList[1] || scene->towerList[3]);
    EXPECT_TRUE(scene->towerList[0]->towerViewOrder && scene->player->playerViewOrder &&
                scene->flickAttack->flickAttackViewOrder && scene->timeCount->viewOrder);
    EXPECT_EQ(scene->flickAttack->flickAttackPossession, 1);

    // Every entity below the scene finds the context and the view by their keys.
    EXPECT_EQ(scene->gameOver->gear.absorb<BattleSceneParent>(LATTIX_POS), scene);
    EXPECT_EQ(scene->gameOver->gear.absorb<BattleSceneViewOrder>(LATTIX_POS).get(), &view());

    const std::vector<int32_t> capacities = {
        scene->effectList.length,    scene->comboEffectList.length, scene->sighterEffectList.length,
        scene->tapEffectList.length, scene->bulletList.length,      scene->explosionList.length,
        scene->enemyList.length,     scene->subEnemyList.length,    scene->enemyBlockList.length,
        scene->bossList.length,      scene->enemyPartList.length,   scene->enemyBloodList.length};
    // Other tests fill lists by hand up to these limits: 600 captions, 1000 enemies, 300
    // sub-enemies, 100 blocks, 5 bosses, and 797 of the 800 parts. A changed capacity has to be
    // changed in those loops as well.
    EXPECT_THAT(capacities, ElementsAre(400, 600, 300, 10, 30, 200, 1000, 300, 100, 5, 800, 300));
    EXPECT_TRUE(scene->startAnimeScene);
    // The count starts full, so 30 whole frames go by before a refresh and the 31st does it. The
    // one-frame test sets it to 0 to get the refresh at once.
    EXPECT_EQ(scene->challengeListUpdateCount, 30);
    // Compared by address: the battle works on the save's own challenge list, not on a copy.
    EXPECT_EQ(scene->challengeListPeek.get(), save().challengeList.get());
}

TEST_F(BattleSceneTest, MusicCounterAndModesFollowTheStage) {
    using sproutfall::util::SeKind;
    struct Case {
        SelectStage::Index stage;
        SeKind::Index music;
        const char* counter;
        bool endless, ex;
    };
    const Case cases[] = {
        {SelectStage::Stage1Scene, SeKind::BgmBattle, "Time", false, false},
        {SelectStage::Stage10Scene, SeKind::None, "Time", false, false},
        {SelectStage::Stage20Scene, SeKind::None, "Time", false, false},
        {SelectStage::ExStage5Scene, SeKind::None, "Time", false, true},
        {SelectStage::ExStage1Scene, SeKind::BgmBattle, "Time", false, true},
        {SelectStage::StageEndless, SeKind::BgmBoss, "Kill", true, false},
        {SelectStage::StageEndless2, SeKind::BgmBoss, "Kill", true, false},
    };
    for (const auto& c : cases) {
        // Clears what the case before left playing. Without it a stage that starts no music, such
        // as Stage10Scene right after Stage1Scene, could still report BgmBattle, and the None rows
        // would prove nothing.
        top->soundManager->bgmStop();
        auto scene = startBattle(c.stage);
        const std::string stage = SelectStage::of(c.stage).name();
        EXPECT_EQ(top->soundManager->bgmReproduced().index(), c.music) << stage;
        // Looks at the first call only, since the counter is the first thing shown to the view.
        // Its second argument is the label, "Kill" in the endless stages and "Time" in the others.
        EXPECT_EQ(view().trace().front(), std::string("addTimeCount([object TimeCount], ") + c.counter + ")") << stage;
        EXPECT_EQ(scene->endlessMode, c.endless) << stage;
        EXPECT_EQ(scene->exMode, c.ex) << stage;
    }
}

TEST_F(BattleSceneTest, OneFrameRunsItsStepsInOrder) {
    // An extra stage is needed here because the frame also has to show the low-quality switch,
    // which an ordinary stage ignores.
    auto scene = startPlayingBattle(SelectStage::ExStage1Scene);
    RecordingBattleView* v = rv();
    scene->lineOfFire = std::make_shared<fakes::ProbeLineOfFire>(v, "lineOfFire");
    scene->shotButton = std::make_shared<fakes::ProbeShotButton>(v, "shotButton");
    scene->player = std::make_shared<fakes::ProbePlayer>(v, "player");
    scene->flickAttack = std::make_shared<fakes::ProbeFlick>(v, "flick");
    scene->bossGauge = std::make_shared<fakes::ProbeBossGauge>(v, "gauge");
    // The empty slots between the two probes check that the update loop skips null towers and
    // still goes in slot order.
    scene->towerList = {std::make_shared<fakes::ProbeTower>(v, "tower0", 0), nullptr, nullptr,
                        std::make_shared<fakes::ProbeTower>(v, "tower3", 3)};
    scene->combo = std::make_shared<fakes::ProbeCombo>(v, "combo");
    scene->gameScore = std::make_shared<fakes::ProbeGameScore>(v, "gameScore");
    scene->timeCount = std::make_shared<fakes::ProbeTimeCount>(v, "timeCount");
    auto spawner = std::make_shared<fakes::ProbeSpawner>(v, "spawner");
    spawner->formationFinished = true;
    spawner->labelStartFlag = true;
    spawner->stageStateKind = stage::StageStateKind::KillOff;
    scene->enemyCreate = spawner;
    auto challenges = std::make_shared<HookedChallengeList>();
    challenges->view = v;
    scene->challengeListPeek = challenges;
    // A count of 0 makes the challenge refresh due in this very frame; the starting value of 30
    // would put it thirty frames later.
    scene->challengeListUpdateCount = 0;
    // This number is what the spawner is handed: it comes back in the trace as
    // progressCreateCount(2), before the frame counts its enemies anew.
    scene->screenEnemy = 2;
    // The same sound asked for at three points of the frame: it plays again only once the frame
    // has let its requests go.
    // By plain pointer: the scene holds the probes that hold this.
    const auto asks = [this, v, battle = scene.get()](const std::string& who) {
        // A request is judged by its effect on the recorded audio: if the number of plays grew
        // during the call it is noted as "plays", otherwise it was folded into an earlier request
        // and is noted as "merged".
        const size_t before = runtime.recordedAudio().plays.size();
        battle->soundManager->seRequest(sproutfall::util::SeKind::of(sproutfall::util::SeKind::Hit01));
        v->note(who + " asks Hit01: " + (runtime.recordedAudio().plays.size() > before ? "plays" : "merged"));
    };
    challenges->onUpdate = [asks] { asks("challenges"); };

    scene->createBullet(std::make_shared<fakes::ProbeBullet>(v, "bullet"));
    scene->createExplosion(std::make_shared<fakes::ProbeExplosion>(v, "explosion"));
    auto bleeding = put(*scene, scene->enemyList, std::make_shared<fakes::ProbeEnemy>(v, "enemy"));
    bleeding->createInstans = enemy::EnemyCreateInstance::Blood;
    bleeding->onUpdate = [asks] { asks("enemy"); };
    auto leaving = put(*scene, scene->enemyList, std::make_shared<fakes::ProbeEnemy>(v, "leaving"));
    leaving->state = enemy::EnemyStateKind::Remove;
    // The dispose task runs while the enemy is being removed, so its request falls between the one
    // in the enemy's update and the point where the requests are let go. That is why it is
    // expected to be merged, while the later one from the challenges plays.
    leaving->gear.disposeTask([asks] { asks("leaving"); }, LATTIX_POS);
    auto sub = put(*scene, scene->subEnemyList, std::make_shared<fakes::ProbeSubEnemy>(v, "sub"));
    // Chosen so that the marker's place can be told from the bomb's own: with y 420 and z -20 the
    // marker is updated at y 420 - 20 = 400, with x 100 and the hit radius 12 passed on as they
    // are.
    sub->point = {100, 420};
    sub->z = -20;
    sub->hitR = 12;
    auto boss = put(*scene, scene->bossList, std::make_shared<fakes::ProbeBoss>(v, "boss"));
    boss->state = enemy::BossStateKind::Normal;
    boss->bossStamina = 0;
    auto block = put(*scene, scene->enemyBlockList, std::make_shared<HitNotingBlock>(v, "block"));
    block->state = enemy::EnemyBlockStateKind::Normal;
    // Wide enough to stand within every attack's reach, so the pass asks it whether it may be hit.
    block->hitR = 1000;
    scene->createEffectObject(std::make_shared<fakes::ProbeEffect>(v, "effect"));
    scene->createComboEffectObject(std::make_shared<fakes::ProbeEffect>(v, "caption"));
    scene->createTapEffectObject(std::make_shared<fakes::ProbeEffect>(v, "tap"));
    put(*scene, scene->enemyPartList, std::make_shared<fakes::ProbePart>(v, "part"));
    put(*scene, scene->enemyBloodList, std::make_shared<fakes::ProbeBlood>(v, "blood"));
    // A kept effect is started only after the effect updates of the frame are over, so the trace
    // has "kept.start" but no update for it. It does join the effect list, which is counted at the
    // end.
    scene->effectObjectKeep(std::make_shared<fakes::ProbeEffect>(v, "kept"));
    scene->screenShakesComparison(30);
    // The creations above were recorded too; clearing here leaves the calls of the one frame under
    // test.
    v->clear();
    raiseDuringNextInputUpdate(BattleSceneInput::of(BattleSceneInput::LowQuality));

    frames(1);

    std::vector<std::string> calls = v->trace();
    // The shake's arguments contain a random split, so they are cut off and only the call's place
    // in the order is compared. The values have a test of their own further down.
    for (auto& c : calls)
        if (c.rfind("screenShakesView(", 0) == 0) c = "screenShakesView";
    // clang-format off
    EXPECT_THAT(calls, ElementsAreArray({
        // 3: the frame gap the view reported
        "switchLowQuality",
        // 6: the controls
        "lineOfFire.update(None)", "shotButton.update", "player.update", "flick.update", "gauge.update",
        // 7: the villager posts
        "tower0.update", "tower3.update",
        // 8: spawning
        "spawner.progressCreateCount(2)", "spawner.nowCountEnemy",
        // 9: moves
        "bullet.move", "explosion.move", "enemy.update", "enemy asks Hit01: plays", "leaving.update",
        "sub.update", "sub.sighter.update(100, 400, 12)",
        "spawner.thisFormationFlag", "boss.formationStop", "boss.update",
        "block.update", "block.checkThisRetire",
        // 10: spawn requests
        "addEnemyBlood([object EnemyBlood])",
        // 11: effects
        "effect.update", "caption.update", "tap.update", "part.move", "blood.update",
        // 12: the attack pass, the bullets' areas before the explosions'
        "block.isHitValid(bullet.area)", "block.isHitValid(explosion.area)",
        // 13: deaths
        "addEnemyBlood([object EnemyBlood])", "boss.checkThisRemove",
        // 14: kept effects
        "kept.start",
        // 15: the combo timer
        "combo.comboTimeUpdate",
        // 16: ends of bullets and explosions
        "bullet.checkHitRemove", "bullet.needRemove", "bullet.disappearProgress",
        "explosion.checkHitRemove", "explosion.disappearProgress", "explosion.needRemove",
        // 17: life counts
        "bullet.area.lifeCountDecrement", "explosion.area.lifeCountDecrement",
        // 18: removals
        "removeEnemy(leaving)", "leaving asks Hit01: merged",
        // 19: the sound requests are let go, so the next request plays again
        // 20: the shake
        "screenShakesView",
        // 21: challenges
        "challenges.battleSceneChallengeListUpdate", "challenges asks Hit01: plays",
        // 22: the clock and the counter
        "gameScore.update", "timeCount.update",
        // 23: the stage is cleared
        "lineOfFire.reloadStart", "gameScore.calcStageClearScore(GameClear)",
    }));
    // clang-format on
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameClear);
    // The leaving enemy is gone and the bleeding one remains.
    EXPECT_EQ(scene->enemyList.count, 1);
    // The two are "effect" and "kept"; the caption and the tap effect live in lists of their own
    // and do not count here.
    EXPECT_EQ(scene->effectList.count, 2);
}

TEST_F(BattleSceneTest, TheCrowdSlowsOnlyAnEnemyThatIsBeingKnockedBack) {
    // Two neighbours on top of it: a push of (10, -5) reaches its own update as 0.64 of itself in
    // Damage, and whole in every other state.
    for (int i = 0; i < enemy::EnemyStateKind::COUNT; ++i) {
        const auto state = enemy::EnemyStateKind::Index(i);
        SCOPED_TRACE(enemy::EnemyStateKind::of(state).name());
        // A fresh battle for each state, so that neighbours left over from the previous round
        // cannot slow the enemy further.
        auto scene = startPlayingBattle(SelectStage::Stage1Scene);
        auto at = [&](const std::string& name) {
            auto e = put(*scene, scene->enemyList, std::make_shared<fakes::ProbeEnemy>(rv(), name));
            // All three share one position and one hit radius, so the first and the second both
            // overlap the pushed enemy and each takes its part in slowing it.
            e->point = {200, 400};
            e->hitPoint = {0, 0};
            e->hitR = 10;
            return e;
        };
        auto pushed = at("pushed");
        at("first");
        at("second");
        pushed->state = state;
        pushed->animusPoint = {10, -5};
        platform::geom::Point seen;
        // The push is read inside the enemy's own update, because that is the moment the crowd's
        // effect must already be in; a reading after the frame could include later changes.
        pushed->onUpdate = [&] { seen = pushed->animusPoint; };
        frames(1);
        // Each neighbour takes the push to 0.8 of itself, so two give 0.64: (10, -5) arrives as
        // (6.4, -3.2). In the other states the factor is 1.
        const double kept = state == enemy::EnemyStateKind::Damage ? 0.8 * 0.8 : 1;
        EXPECT_NEAR(seen.x, 10 * kept, 1e-12);
        EXPECT_NEAR(seen.y, -5 * kept, 1e-12);
    }
}

TEST_F(BattleSceneTest, AFullListInTheSpawnStepEndsTheWholeUpdate) {
    struct Case {
        const char* full;
        std::vector<EnemyClassKind::Index> plans;
    };
    // In each row the first plan meets the full list and the second is for a list that still has
    // room. If only the first plan were skipped, the second would show an add call. The last row
    // shows that a boss is also stopped by a full enemy list, although the boss list is empty.
    const Case cases[] = {
        {"blocks", {EnemyClassKind::Bamboo, EnemyClassKind::Tomato}},
        {"enemies", {EnemyClassKind::Tomato, EnemyClassKind::Bamboo}},
        {"sub-enemies", {EnemyClassKind::Pumpkin, EnemyClassKind::Bamboo}},
        {"enemies, for the boss too", {EnemyClassKind::Romanesca, EnemyClassKind::Bamboo}},
    };
    for (const auto& c : cases) {
        auto scene = startPlayingBattle(SelectStage::Stage5Scene);
        RecordingBattleView* v = rv();
        auto spawner = std::make_shared<fakes::ProbeSpawner>(v, "spawner");
        for (auto kind : c.plans) spawner->plans.push_back(plan(kind));
        scene->enemyCreate = spawner;
        auto score = std::make_shared<fakes::ProbeGameScore>(v, "gameScore");
        scene->gameScore = score;
        // The bullet is a witness: its move comes after the spawn step, so a missing "bullet.move"
        // shows the update ended there, and its return in the next frame shows that the battle
        // recovered.
        scene->createBullet(std::make_shared<fakes::ProbeBullet>(v, "bullet"));
        // Made a std::string so that the comparisons below go by content; two const char pointers
        // would be compared by address.
        const std::string full = c.full;
        if (full == "blocks")
            for (int i = 0; i < 100; ++i) scene->enemyBlockList.set(std::make_shared<fakes::ProbeBlock>(v, "b"));
        if (full == "sub-enemies")
            for (int i = 0; i < 300; ++i) scene->subEnemyList.set(std::make_shared<fakes::ProbeSubEnemy>(v, "s"));
        // Tests for a prefix, so both rows that begin with "enemies" fill this list, while
        // "sub-enemies" does not match.
        if (full.rfind("enemies", 0) == 0)
            for (int i = 0; i < 1000; ++i) scene->enemyList.set(std::make_shared<fakes::ProbeEnemy>(v, "e"));
        v->clear();

        frames(1);
        // The controls ran before the spawn step (the player took his first section); nothing after it.
        EXPECT_THAT(v->trace(), ElementsAre("callPlayerAnime([object Player], Neutral0)",
                                            "spawner.progressCreateCount(0)", "spawner.nowCountEnemy"))
            << full;
        EXPECT_EQ(score->updates, 0) << full;

        // The plans of that frame are lost; the next frame runs whole.
        v->clear();
        frames(1);
        // Even the second plan, whose list had room all along, is not added a frame late.
        EXPECT_THAT(v->traceOf({"addEnemy", "addEnemyBlock", "addBoss", "addSubEnemy"}), ElementsAre()) << full;
        EXPECT_THAT(v->trace(), ::testing::Contains("bullet.move")) << full;
        EXPECT_EQ(score->updates, 1) << full;
    }
}

TEST_F(BattleSceneTest, SpawnedEnemiesAreAddedShownAndListedWithTheirBombsAndRemovedTheSameWay) {
    auto scene = startPlayingBattle(SelectStage::Stage10Scene);
    auto spawner = std::make_shared<fakes::ProbeSpawner>(rv(), "spawner");
    spawner->plans = {plan(EnemyClassKind::Tomato), plan(EnemyClassKind::Bamboo), plan(EnemyClassKind::Romanesca)};
    scene->enemyCreate = spawner;
    frames(1);
    // Three plans give four adds: the tomato brings its bomb along, and the bomb is shown right
    // after it, before the next plan is handled.
    EXPECT_THAT(view().traceOf({"addEnemy", "addSubEnemy", "addEnemyBlock", "addBoss"}),
                ElementsAre("addEnemy([object EnemyTomato])", "addSubEnemy([object EnemyBomb])",
                            "addEnemyBlock([object EnemyBlock])", "addBoss([object BossRomanesca])"));
    EXPECT_THAT(view().trace(), ::testing::Contains("spawner.bossRomanescaEnemyCreate(Formation1Scene)"));
    // Of the four entities added only the tomato counts; the bomb, the block and the boss sit in
    // other lists and leave the number at 1.
    EXPECT_EQ(scene->screenEnemy, 1);
    ASSERT_EQ(scene->enemyList.count, 1);
    auto tomato = scene->enemyList.vector[0];
    auto bomb = tomato->possessionBomb;
    ASSERT_TRUE(bomb);
    EXPECT_EQ(scene->subEnemyList.vector[0], bomb);
    EXPECT_EQ(scene->sighterEffectList.vector[0], bomb->sighterEffect);
    EXPECT_TRUE(tomato->enemyViewOrder && bomb->subEnemyViewOrder);
    EXPECT_EQ(scene->enemyBlockList.count, 1);
    EXPECT_EQ(scene->bossList.count, 1);

    // The removes name the same things the adds did, the view first; the marker goes with its bomb.
    auto subjectOf = [this](const std::string& name) {
        for (const auto& call : view().calls)
            if (call.name == name) return call.subject;
        // The cast is needed because both returns of the lambda must have the same type. Null
        // means that no call of that name was recorded; otherwise the first one found is used.
        return static_cast<const void*>(nullptr);
    };
    // Taken before the clear below wipes the recorded calls. The pointer is only compared later,
    // never followed.
    const void* added = subjectOf("addEnemy");
    view().clear();
    tomato->state = enemy::EnemyStateKind::Remove;
    frames(1);
    // The bomb has to be removed by hand: taking its tomato away in the frame above leaves it in
    // the sub-enemy list.
    scene->removeSubEnemy(bomb);
    ASSERT_THAT(view().traceOf({"removeEnemy", "removeSubEnemy"}),
                ElementsAre("removeEnemy([object EnemyTomato])", "removeSubEnemy([object EnemyBomb])"));
    EXPECT_EQ(subjectOf("removeEnemy"), added);
    EXPECT_EQ(scene->enemyList.count, 0);
    EXPECT_EQ(scene->subEnemyList.count, 0);
    EXPECT_EQ(scene->sighterEffectList.count, 0);
    EXPECT_FALSE(tomato->gear.parent() || bomb->gear.parent() || bomb->sighterEffect->gear.parent());
}

TEST_F(BattleSceneTest, AFullBossListLeavesTheBossOutAndTheFrameGoesOn) {
    auto scene = startPlayingBattle(SelectStage::Stage20Scene);
    RecordingBattleView* v = rv();
    // Five is the capacity of the boss list, so the plan for a sixth boss finds no room.
    for (int i = 0; i < 5; ++i) scene->bossList.set(std::make_shared<fakes::ProbeBoss>(v, "boss"));
    auto spawner = std::make_shared<fakes::ProbeSpawner>(v, "spawner");
    spawner->plans = {plan(EnemyClassKind::Romanesca), plan(EnemyClassKind::Tomato)};
    scene->enemyCreate = spawner;
    scene->createBullet(std::make_shared<fakes::ProbeBullet>(v, "bullet"));
    v->clear();
    frames(1);
    // The filter also names the boss's add and the spawner call that goes with it, so their
    // absence from the result is part of the check. The tomato planned after the boss is still
    // added, unlike when the enemy list is full.
    EXPECT_THAT(v->traceOf({"addBoss", "addEnemy", "spawner.bossRomanescaEnemyCreate(Formation2Scene)", "bullet.move"}),
                ElementsAre("addEnemy([object EnemyTomato])", "bullet.move"));
    EXPECT_EQ(scene->bossList.count, 5);
}

TEST_F(BattleSceneTest, AFullCaptionRingGivesUpTheCaptionAfterTheCursorAndAPartGroupFillsOnlyTheRoomLeft) {
    auto scene = startPlayingBattle(SelectStage::Stage8Scene);
    std::vector<std::shared_ptr<fakes::ProbeEffect>> captions;
    for (int i = 0; i < 600; ++i) {
        captions.push_back(std::make_shared<fakes::ProbeEffect>(rv(), "caption" + std::to_string(i)));
        scene->createComboEffectObject(captions.back());
    }
    // After 600 captions the cursor has gone once round the ring and stands at 0 with every slot
    // taken.
    ASSERT_EQ(scene->comboEffectList.index, 0);
    auto newest = std::make_shared<fakes::ProbeEffect>(rv(), "newest");
    scene->createComboEffectObject(newest);
    EXPECT_EQ(scene->comboEffectList.vector[1], newest);
    EXPECT_EQ(scene->comboEffectList.vector[0], captions[0]);
    // The cursor stood on slot 0, but the new caption goes into slot 1, so captions[1] is the one
    // taken out of the tree while the oldest, captions[0], stays. The cursor then moves on to 2.
    EXPECT_FALSE(captions[1]->gear.parent());
    EXPECT_EQ(scene->comboEffectList.index, 2);

    for (int i = 0; i < 797; ++i) scene->enemyPartList.set(std::make_shared<fakes::ProbePart>(rv(), "p"));
    view().clear();
    // Seven parts are asked for with 797 of 800 places taken, so three are made and the other four
    // are dropped without an error.
    scene->createEnemyPart({100, 100}, {}, {}, 30, 7, 1, 1, EnemyClassKind::Tomato);
    EXPECT_EQ(view().traceOf({"addEnemyPart"}).size(), 3u);
    EXPECT_TRUE(scene->enemyPartList.checkLengthOver());
}

TEST_F(BattleSceneTest, APlanForAMiniBeanIsAnError) {
    auto scene = startPlayingBattle(SelectStage::Stage3Scene);
    auto spawner = std::make_shared<fakes::ProbeSpawner>(rv(), "spawner");
    spawner->plans = {plan(EnemyClassKind::MiniBean)};
    scene->enemyCreate = spawner;
    try {
        // The update is called directly rather than through the frame helper, so that the
        // exception comes straight to this handler.
        scene->update();
        FAIL() << "a mini bean was spawned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "未定義");
    }
}

TEST_F(BattleSceneTest, TheSpawnPauseHoldsTheSpawnerForTenFramesAndRestartsWhenAskedAgain) {
    auto scene = startPlayingBattle(SelectStage::StageEndless);
    auto spawner = std::make_shared<fakes::ProbeSpawner>(rv(), "spawner");
    scene->enemyCreate = spawner;
    scene->saveGroundCountStart();
    frames(3);
    // Asked again after three frames, when seven of the ten were left. The count goes back to 10
    // instead of adding up to 17, so the spawner is held for 13 frames in all and runs in the
    // 14th.
    scene->saveGroundCountStart();
    EXPECT_EQ(scene->saveGroundCount, 10);
    frames(10);
    // Each of the two requests shows the view once, and no spawner call may appear in any of the
    // 13 held frames.
    EXPECT_THAT(view().traceOf({"saveGroundView", "spawner.progressCreateCount(0)"}),
                ElementsAre("saveGroundView", "saveGroundView"));
    frames(1);
    EXPECT_THAT(view().trace(), ::testing::Contains("spawner.progressCreateCount(0)"));
}

// A defeat or a clear asked for during frame F: the frames after it run whole, and the result
// scene takes over at F + 30 or F + 90. Later requests change nothing.
TEST_F(BattleSceneTest, TheResultSceneComesThirtyFramesAfterADefeatAndNinetyAfterAClear) {
    struct Case {
        system::GameOverKind::Index kind;
        bool endless;
        int frames;
    };
    for (const Case c :
         {Case{system::GameOverKind::GameOver, false, 30}, Case{system::GameOverKind::GameClear, false, 90},
          Case{system::GameOverKind::GameOver, true, 30}}) {
        auto scene = startPlayingBattle(c.endless ? SelectStage::StageEndless2 : SelectStage::Stage5Scene);
        auto score = std::make_shared<fakes::ProbeGameScore>(rv(), "gameScore");
        score->playCount = 41;
        score->stageScore = 140;
        score->playScore = 56;
        score->bonusScore = 8;
        score->playCountNorm = true;
        scene->gameScore = score;
        scene->endlessStageNowScore = 77;
        scene->endlessStageNowHunt = 12;
        auto trigger = put(*scene, scene->enemyList, std::make_shared<fakes::ProbeEnemy>(rv(), "trigger"));
        int frame = 0;
        // The requests are made from an enemy's update so that they come in the middle of a frame,
        // as a real defeat would. The lambda reads the loop variable by reference, which is why
        // the counter is declared before it.
        trigger->onUpdate = [&] {
            if (frame == 5) scene->callGameOver(c.kind);
            // Neither kind changes a latched end.
            if (frame == 15) scene->callGameOver(system::GameOverKind::GameOver);
            if (frame == 16) scene->callGameOver(system::GameOverKind::GameClear);
        };
        // Stops one frame short of the change: a defeat in frame 5 leaves the battle current
        // through frame 34, a clear through frame 94. If the request in frame 15 started the
        // countdown again, a defeat would not give way until frame 45.
        for (frame = 1; frame < 5 + c.frames; ++frame) frames(1);
        EXPECT_EQ(currentScene(), scene);
        EXPECT_EQ(scene->gameOver->gameOverKind, c.kind);
        // The score is updated in all of these frames, 34 or 94, so the battle is not frozen while
        // it waits for the result scene.
        EXPECT_EQ(score->updates, 5 + c.frames - 1);
        frames(1);

        const std::shared_ptr<sproutfall::context::ViewSceneOrder> battleView = viewRoot->battleView;
        // The result scenes may hold the view under another interface, so both sides are brought
        // to the same type before the pointers are compared. Equality means that the result is
        // shown on the battle's own view.
        auto same = [&](const auto& order) {
            return std::dynamic_pointer_cast<sproutfall::context::ViewSceneOrder>(order) == battleView;
        };
        if (c.kind == system::GameOverKind::GameClear) {
            auto result = std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameClearScene>(currentScene());
            ASSERT_TRUE(result);
            EXPECT_TRUE(same(result->viewSceneOrder));
            // The total is the stage score plus the bonus, 140 + 8 = 148; the play score of 56 is
            // not in it.
            EXPECT_EQ(std::tie(result->playCount, result->totalScore), std::make_tuple(41, 148));
            EXPECT_EQ(result->selectStage.index(), SelectStage::Stage5Scene);
            EXPECT_THAT(view().traceOf({"displayGameClear"}),
                        ::testing::ElementsAre("displayGameClear(41, 140, 8, true)"));
        } else if (c.endless) {
            auto result = std::dynamic_pointer_cast<sproutfall::scene::gameResult::EndlessGameEndScene>(currentScene());
            ASSERT_TRUE(result);
            EXPECT_TRUE(same(result->viewSceneOrder));
            // Here the total is the endless stage's running score plus the bonus, 77 + 8 = 85. The
            // stage score of 140 plays no part, and the view is given 77 and 8 separately.
            EXPECT_EQ(std::tie(result->endlessStageNowHunt, result->totalScore), std::make_tuple(12, 85));
            EXPECT_THAT(result->tweet, ::testing::StartsWith("「エンドレスステージ2」野菜を12体爆破した"));
            EXPECT_THAT(view().traceOf({"displayEndlessGameEnd"}),
                        ::testing::ElementsAre("displayEndlessGameEnd(77, 12, 8)"));
        } else {
            auto result = std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameOverScene>(currentScene());
            ASSERT_TRUE(result);
            EXPECT_TRUE(same(result->viewSceneOrder));
            EXPECT_EQ(std::tie(result->playCount, result->stageScore, result->playScore, result->bonusScore,
                               result->playCountNorm),
                      std::make_tuple(41, 140, 56, 8, true));
            EXPECT_EQ(result->selectStage.index(), SelectStage::Stage5Scene);
        }
    }
}

TEST_F(BattleSceneTest, TheEndCountdownRunsThroughACutInAndStopsWhilePaused) {
    auto scene = startPlayingBattle(SelectStage::Stage2Scene);
    auto score = std::make_shared<fakes::ProbeGameScore>(rv(), "gameScore");
    scene->gameScore = score;
    scene->callGameOver(system::GameOverKind::GameOver);
    auto cutin = std::make_shared<fakes::StuckCutin>();
    scene->gear.addChild(cutin, LATTIX_POS);
    scene->cutinAnime = cutin;
    scene->cutinAnimeScene = true;
    frames(3);
    // The 50 paused frames take nothing off the countdown. The 3 before and the 26 after make 29,
    // so the battle is still current, and the next frame is the thirtieth.
    scene->isPlaying = false;
    frames(50);
    scene->isPlaying = true;
    frames(26);
    EXPECT_EQ(currentScene(), scene);
    // Also 3 + 26: the cut-in is updated in the frames that count and stands still during the
    // pause.
    EXPECT_EQ(cutin->updates, 29);
    frames(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameOverScene>(currentScene()));
    // The clock never ran: every frame was frozen by the cut-in or paused.
    EXPECT_EQ(score->updates, 0);
}

TEST_F(BattleSceneTest, AShakeOfThirtyDecaysFrameByFrameAndDrawsOnlyWhileItMovesTheView) {
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    // A copy of the generator that makes the same draws beside the battle. It stays in step only
    // if the battle draws one number per shaking frame and nothing else, so any new draw in these
    // frames breaks the comparison.
    platform::random::MersenneTwister twin = *scene->mersenne;
    scene->screenShakesComparison(30);
    scene->screenShakesComparison(5);  // a smaller request is ignored
    // Each value is 0.6 of the one before, starting from 30 * 0.6 = 18: the strength decays before
    // the view is moved.
    const double expected[] = {18, 10.8, 6.48, 3.888, 2.3328, 1.39968};
    for (double strength : expected) {
        view().clear();
        frames(1);
        EXPECT_NEAR(scene->screenShakesReat, strength, 1e-12);
        ASSERT_EQ(view().traceOf({"screenShakesView"}).size(), 1u);
        const double r = twin.nextReal();
        // One draw splits the strength: x takes the share r and y the rest, so the two add up to
        // the strength again.
        EXPECT_DOUBLE_EQ(view().lastShake.x, scene->screenShakesReat * r);
        EXPECT_NEAR(view().lastShake.x + view().lastShake.y, scene->screenShakesReat, 1e-12);
        EXPECT_GE(view().lastShake.y, 0);
    }
    view().clear();
    // The next step would be 1.39968 * 0.6, about 0.84. That is below 1, so the strength drops to
    // 0 in the first of these frames and the view is not moved.
    frames(3);
    EXPECT_EQ(scene->screenShakesReat, 0);
    EXPECT_TRUE(view().traceOf({"screenShakesView"}).empty());
    EXPECT_EQ(scene->mersenne->nextInt(), twin.nextInt());  // nothing drawn once it died out

    // Below 1 / 0.6 a request never moves the view.
    scene->screenShakesComparison(1.6);
    // 1.6 * 0.6 = 0.96, which is already below 1 in its first frame.
    frames(1);
    EXPECT_EQ(scene->screenShakesReat, 0);
    EXPECT_TRUE(view().traceOf({"screenShakesView"}).empty());
}

TEST_F(BattleSceneTest, ChallengesAreRefreshedOnEveryThirtyFirstFullFrame) {
    auto scene = startBattle(SelectStage::Stage4Scene);
    auto challenges = std::make_shared<fakes::CountingChallengeList>();
    scene->challengeListPeek = challenges;
    frames(10);  // under the start animation
    scene->removeStartAnime(scene->startAnime);
    std::vector<int> refreshedAt;
    int full = 0;
    for (int frame = 1; full < 100; ++frame) {
        // Frame 45 lies between the first and the second refresh. From there on the full-frame
        // count runs one behind the loop, so the refresh at 62 comes in loop frame 63.
        scene->isPlaying = frame != 45;  // a paused frame does not count
        const int before = challenges->updates;
        frames(1);
        // Counted before the refresh is noted, so that the number written down includes the frame
        // that did it.
        if (scene->isPlaying) ++full;
        if (challenges->updates != before) refreshedAt.push_back(full);
    }
    EXPECT_THAT(refreshedAt, ElementsAre(31, 62, 93));
}

TEST_F(BattleSceneTest, OnlyTheExtraStagesAndTheSecondEndlessStageFallBackToLowQuality) {
    for (int s = SelectStage::Stage1Scene; s < SelectStage::COUNT; ++s) {
        const auto stage = SelectStage::Index(s);
        auto scene = startPlayingBattle(stage);
        // However long the gap, the logic never looks at the clock.
        runtime.gap(5000);
        frames(1);
        raiseDuringNextInputUpdate(BattleSceneInput::of(BattleSceneInput::LowQuality));
        frames(1);
        // The range test relies on the five extra stages having consecutive values in the enum.
        const bool expected = stage == SelectStage::StageEndless2 ||
                              (stage >= SelectStage::ExStage1Scene && stage <= SelectStage::ExStage5Scene);
        EXPECT_EQ(scene->lowQuality, expected) << SelectStage::of(stage).name();
        EXPECT_EQ(view().traceOf({"switchLowQuality"}).size(), expected ? 1u : 0u) << SelectStage::of(stage).name();
    }
}

TEST_F(BattleSceneTest, LowQualityStopsTheFlyingPartsAndAPausedFrameDropsTheReport) {
    auto scene = startPlayingBattle(SelectStage::ExStage3Scene);
    scene->isPlaying = false;
    raiseDuringNextInputUpdate(BattleSceneInput::of(BattleSceneInput::LowQuality));
    frames(1);
    scene->isPlaying = true;
    // The hook has already cleared itself, so this frame brings no report of its own. Low quality
    // here would mean that the paused one had been saved up.
    frames(1);
    EXPECT_FALSE(scene->lowQuality);
    // The same request at normal quality gives two parts, so the missing parts below are due to
    // the switch and not to the arguments.
    scene->createEnemyPart({100, 100}, {}, {}, 30, 2, 1, 1, EnemyClassKind::Tomato);
    EXPECT_EQ(view().traceOf({"addEnemyPart"}).size(), 2u);

    raiseDuringNextInputUpdate(BattleSceneInput::of(BattleSceneInput::LowQuality));
    frames(1);
    EXPECT_TRUE(scene->lowQuality);
    view().clear();
    scene->createEnemyPart({100, 100}, {}, {}, 30, 2, 1, 1, EnemyClassKind::Tomato);
    // Blood is asked for as well to show that low quality holds back the parts only.
    scene->createEnemyBlood(10, {100, 100}, {}, EnemyClassKind::Tomato);
    EXPECT_THAT(view().trace(), ElementsAre("addEnemyBlood([object EnemyBlood])"));
}

// The frame-gap report is a recorded input: a replay of the log switches on the frame of the log
// where the recorded run switched, whatever the replay's own frame gaps are.
TEST_F(BattleSceneTest, AReplayOfARunThatSwitchedToLowQualitySwitchesOnTheSameFrame) {
    // Reads the log's frame number from whichever mode is active, so one helper serves both runs.
    // The mode must be recording or replaying; with any other the second cast is null and is
    // dereferenced.
    auto logFrame = [this] {
        auto mode = top->reproduce->mode();
        if (auto record = std::dynamic_pointer_cast<lattix::reproduce::ReproduceRecord>(mode)) return record->frame;
        return std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(mode)->frame;
    };
    auto recorded = startBattle(SelectStage::ExStage2Scene);
    frames(4);
    raiseDuringNextInputUpdate(BattleSceneInput::of(BattleSceneInput::LowQuality));
    frames(1);
    ASSERT_TRUE(recorded->lowQuality);
    const int32_t switchedAt = logFrame();
    frames(2);
    const std::string log = top->reproduce->getRecordLog()->write(false);
    // The first game is taken down completely before the second starts: the test's own hold on the
    // battle goes first, then the tree, then its owner, and the pool is drained last.
    recorded.reset();
    top->gear.disposeTop();
    top.reset();
    lattix::core::GearReleasePool::drain();

    // A fresh game replays the log; its view reports no frame gap of its own, and the battle is
    // entered as soon as the replayed save is in.
    viewRoot = std::make_shared<fakes::BattleViewRoot>();
    startTree();
    top->globalStatus->reproduseMode = sproutfall::context::ReproduceMode::Replay;
    auto& types = sproutfall::context::reproduce::RecordLogTypes::registry();
    top->reproduce->startReplay(lattix::reproduce::RecordLog::read(log, types)->convertReplay(), 0, LATTIX_POS);
    loadSave();
    std::shared_ptr<BattleScene> replayed;
    int32_t replaySwitchedAt = -1;
    for (int i = 0; i < 10 && replaySwitchedAt < 0; ++i) {
        // The battle is started once, and only when the save data is there.
        if (!replayed && top->globalStatus->saveData) replayed = startBattle(SelectStage::ExStage2Scene);
        // Gaps alternate between very short and long, unlike the recorded run, so a switch that
        // depended on the replay's own timing would not reliably fall on the recorded frame.
        runtime.gap(i % 2 ? 1000 : 1);
        frames(1);
        // Read right after the frame, as in the recorded run, so that both numbers are taken at
        // the same point. If no switch comes within ten rounds the value stays -1 and the
        // comparison below fails.
        if (replayed && replayed->lowQuality) replaySwitchedAt = logFrame();
    }
    EXPECT_EQ(replaySwitchedAt, switchedAt);
    EXPECT_EQ(view().traceOf({"switchLowQuality"}).size(), 1u);
}

}  // namespace
