// Cost of one battle frame with its lists loaded, against the recording battle view, with the
// heap allocations the frame makes (a counting allocator): tomatoes walking, waiting and holding
// the defence line with their bombs on their markers, some of them knocked back (so the crowd
// slow-down walks the enemy list), bullets in flight and explosions playing their clips, the attack
// pass testing every target for each of them. The effects are still bare.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "fakes/BattleViewRoot.h"
#include "fakes/FakeRuntime.h"
#include "fakes/FakeSaveFileSystem.h"
#include "fakes/QuietSpawnPlans.h"
#include "lattix/core/GearReleasePool.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/enemy/EnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/PlatformContext.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes malloc and free in a replaced global operator new and delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace sproutfall::scene::battle;

// An effect that stands still for good and has no picture, so the effect list stays full and
// every frame is alike; the pass over the list is what is measured.
struct StillEffect : effect::EffectObject {
    void run() override {}
    void update() override {}
};
using sproutfall::scene::stageSelect::SelectStage;

// What the real enemy and bomb views do with the commands they are given: nothing. The recording
// view's orders would write each one down.
class QuietOrder : public enemy::EnemyViewOrder,
                   public enemy::SubEnemyViewOrder,
                   public enemy::EnemyBlockViewOrder,
                   public enemy::BossViewOrder {
public:
    void callEnemyState(enemy::EnemyStateKind::Index) override {}
    void callEnemyAnime(const std::string&) override {}
    void callSubEnemyAnime(const std::string&) override {}
    void callEnemyBlockState(enemy::EnemyBlockStateKind::Index) override {}
    void callEnemyBlockAnime(const std::string&) override {}
    void callBossAnime(const std::string&) override {}
};

// The whole game tree on the fake runtime, with a battle entered and its start animation over.
class BattleBench {
public:
    BattleBench() {
        sproutfall::util::PlatformContext::install(&runtime);
        // The lists are loaded by hand; the spawner reads a plan that places nothing.
        stage::SpawnPlanLibrary::install(fakes::quietSpawnPlans());
        runtime.setAfterEntry([] { lattix::core::GearReleasePool::drain(); });
        sproutfall::Sproutfall::setStaticDefaults();
        auto config = std::make_shared<sproutfall::config::DevConfig>();
        sproutfall::config::DevConfig_offlineRelease().setting(*config);
        auto files = std::make_shared<fakes::FakeSaveFileSystem>();
        config->saveDataManager = [files] {
            return std::make_shared<sproutfall::save::SaveDataManagerImpl>(
                files, std::make_shared<sproutfall::save::RuntimeOneShotTimer>(),
                [] { return std::string("00000000-0000-4000-8000-000000000001"); });
        };
        config->view = [this] { return viewRoot; };
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<sproutfall::context::Top>(root, config);
        top->gear.initializeTop(nullptr);
        for (int i = 0; i < 4; ++i) runtime.gap(1);
        top->logic->context3dUpdateLock = false;
        scene = std::make_shared<BattleScene>(SelectStage::of(SelectStage::ExStage5Scene));
        top->logic->changeState(scene, LATTIX_POS);
        scene->removeStartAnime(scene->startAnime);
    }
    ~BattleBench() {
        scene.reset();
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
        sproutfall::util::PlatformContext::install(nullptr);
        stage::SpawnPlanLibrary::install(nullptr);
    }

    template <typename List, typename T>
    void put(List& list, std::shared_ptr<T> entity) {
        scene->gear.addChild(entity, LATTIX_POS);
        list.set(entity);
    }
    // Tomatoes made as the spawn step makes them, each with its bomb, from plans spread over the
    // upper field. The first 300 bombs go into the sub-enemy list (its room); the others are only
    // carried. The tomatoes hold the defence line for good instead of throwing, so the load stays;
    // once they have landed, every third is knocked back and stunned for good.
    void loadWalkers(int walkers) {
        auto quiet = std::make_shared<QuietOrder>();
        for (int i = 0; i < walkers; ++i) {
            auto plan = std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Tomato, i % 2 ? 1 : -1,
                                                           40 + (i * 37) % 400, 100 + (i * 53) % 400, 0, 0, false);
            auto tomato = scene->createEnemyTomato(plan);
            tomato->setViewOrder(quiet);
            tomato->attainFrame = 1 << 30;
            tomato->shootFrame = 1 << 30;
            if (!scene->subEnemyList.checkLengthOver()) {
                scene->createEnemyBomb(tomato);
            } else {
                auto bomb = std::make_shared<enemy::EnemyBomb>(tomato);
                scene->gear.addChild(bomb, LATTIX_POS);
                tomato->getBomb(bomb);
            }
            tomato->possessionBomb->setViewOrder(quiet);
        }
        for (int i = 0; i < 40; ++i) scene->update();
        int i = 0;
        scene->enemyList.loop([&i](const std::shared_ptr<enemy::Enemy>& e) {
            if (i++ % 3) return;
            e->state = enemy::EnemyStateKind::Damage;
            e->bindCount = 1 << 30;
        });
    }
    // Far up beyond the field, out of every target's reach.
    static constexpr platform::geom::Point kOffField{240, -5000};
    void load(int walkers, int bullets, int explosions, int effects, int parts, int sighters) {
        loadWalkers(walkers);
        // Arrows that never run out, and blasts that linger for good after their one live frame,
        // so that the lists stay loaded. Both stand far off the field: the attack pass tests every
        // target against every arrow each frame and strikes nothing, so every frame is alike.
        auto arrow = std::make_shared<attack::BulletSetup>();
        arrow->displayKind = attack::BulletDisplayKind::Arrow;
        arrow->range = 1e9;
        for (int i = 0; i < bullets; ++i) scene->createBullet(std::make_shared<attack::Bullet>(arrow, kOffField, 0));
        auto blast = std::make_shared<attack::ExplosionSetup>();
        blast->r = 50;
        blast->lifeMax = 0;
        blast->disappearCountMax = 1 << 30;
        for (int i = 0; i < explosions; ++i)
            scene->createExplosion(std::make_shared<attack::Explosion>(blast, kOffField));
        for (int i = 0; i < effects; ++i) scene->createEffectObject(std::make_shared<StillEffect>());
        for (int i = 0; i < parts; ++i)
            put(scene->enemyPartList,
                std::make_shared<effect::EnemyPart>(platform::geom::Point{}, platform::geom::Point{},
                                                    platform::geom::Point{}, 30, 1, 1, enemy::EnemyClassKind::Tomato));
        // The bombs brought their markers; more up to the count.
        while (scene->sighterEffectList.count < sighters)
            scene->createSighterEffect(std::make_shared<effect::SighterEffect>());
    }
    // The lists the hard stage leaves empty, filled too.
    void loadTheRest() {
        // Made as the spawn step makes them. The bosses land and turn to formations that never
        // end before the blocks come, which would otherwise retire at the bosses' first formation;
        // then both stay for good.
        auto quiet = std::make_shared<QuietOrder>();
        for (int i = 0; i < BattleScene::BOSS_MAX_NUM; ++i) scene->createBossRomanesca()->setViewOrder(quiet);
        for (int i = 0; i < 90; ++i) scene->update();
        auto plan = std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Bamboo, 1, 240, 200, 240, 200, false);
        for (int i = 0; i < BattleScene::ENEMY_BLOCK_MAX_NUM; ++i) scene->createEnemyBamboo(plan)->setViewOrder(quiet);
        for (int i = 0; i < BattleScene::COMBO_EFFECT_MAX_NUM; ++i)
            scene->createComboEffectObject(
                std::make_shared<effect::ComboEffect>(effect::ComboEffectKind::Number, platform::geom::Point{}, "1"));
        for (int i = 0; i < BattleScene::TAP_EFFECT_MAX_NUM; ++i)
            scene->createTapEffectObject(std::make_shared<effect::TapEffect>(platform::geom::Point{240, 700}));
        for (int i = 0; i < BattleScene::ENEMY_BLOOD_MAX_NUM; ++i)
            put(scene->enemyBloodList,
                std::make_shared<effect::EnemyBlood>(10, platform::geom::Point{}, platform::geom::Point{},
                                                     enemy::EnemyClassKind::Tomato));
    }

    fakes::FakeRuntime runtime;
    std::shared_ptr<fakes::BattleViewRoot> viewRoot = std::make_shared<fakes::BattleViewRoot>();
    std::shared_ptr<sproutfall::context::Top> top;
    std::shared_ptr<BattleScene> scene;
};

void runFrames(benchmark::State& state, BattleBench& bench) {
    bench.scene->update();  // the first frame may size the reused queues
    // Counted over frames of their own, so that the benchmark's own bookkeeping is left out.
    constexpr int counted = 1000;
    const long before = allocations.load();
    for (int i = 0; i < counted; ++i) bench.scene->update();
    state.counters["allocs/frame"] = double(allocations.load() - before) / counted;
    for (auto _ : state) bench.scene->update();
}

// A hard stage's load: 150 walkers with their bombs, 30 bullets, 20 explosions, 300 effects, 400
// flying parts, 200 sight markers.
void BM_BattleFrameHardStage(benchmark::State& state) {
    BattleBench bench;
    bench.load(150, 30, 20, 300, 400, 200);
    runFrames(state, bench);
}
BENCHMARK(BM_BattleFrameHardStage)->Unit(benchmark::kMicrosecond);

// Every list at its capacity (of the 1000 walkers' bombs, the 300 the sub-enemy list holds).
void BM_BattleFrameFullLists(benchmark::State& state) {
    BattleBench bench;
    bench.load(BattleScene::ENEMY_MAX_NUM, BattleScene::BULLET_MAX_NUM, BattleScene::EXPLOSION_MAX_NUM,
               BattleScene::EFFECT_MAX_NUM, BattleScene::ENEMY_PART_MAX_NUM, BattleScene::SIGHTER_EFFECT_MAX_NUM);
    bench.loadTheRest();
    runFrames(state, bench);
}
BENCHMARK(BM_BattleFrameFullLists)->Unit(benchmark::kMicrosecond);

}  // namespace
