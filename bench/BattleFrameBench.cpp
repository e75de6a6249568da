// Cost of one battle frame with its lists loaded, against the recording battle view and audio
// with their recording off (so that they allocate nothing), and the heap allocations the frame makes (a
// counting allocator). The loads hold over every timed frame: what ends in a frame is made anew
// in batches every few frames, with the timer paused, and each benchmark reports the mean count
// of every list it loads over its timed frames.
//
// The arrows and blasts stand far off the field: the attack pass tests every target against each
// of them and strikes nothing, so the crowd stays as loaded. Blasts strike in their first frames
// and linger, as a bomb's blast does; the batches replace those that end, so that a share of them
// strikes in timed frames (counter striking: blasts in their strike frames, per frame). Shots are
// taken away before they land in the village, which would end the battle.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "BattleBenchGame.h"
#include "fakes/BattleViewRoot.h"
#include "lattix/core/GearReleasePool.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/BossShot.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyShot.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"
#include "sproutfall/util/SoundManager.h"

namespace {
std::atomic<long> allocations{0};
std::atomic<long> releases{0};
}  // namespace

// GCC takes malloc and free in a replaced global operator new and delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every form that takes from malloc, so that what one form gives another form may free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept {
    if (p) releases.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

namespace {

using namespace sproutfall::scene::battle;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;

// Timed frames between two batches, at most.
constexpr int kLongestBatch = 4;
// Far up beyond the field, out of every target's reach.
constexpr Point kOffField{240, -5000};

// What a benchmark keeps loaded: each list's count, held by the batches.
struct Load {
    int walkers = 0;
    // Onion and boss shots, half each, listed with the walkers' bombs.
    int shots = 0;
    int bullets = 0;
    int explosions = 0;
    int effects = 0;
    int parts = 0;
    int captions = 0;
    int taps = 0;
    int stains = 0;
    bool blocksAndBosses = false;
    // Timed frames between two batches: fewer where the lists are full, as they can hold nothing
    // in advance of what ends.
    int batch = kLongestBatch;
    // Also take away, before it would end in a timed frame, everything that ends, so that the
    // timed frames make and remove nothing.
    bool steady = false;
};

// The lists a reader is shown, in this order.
enum Tally {
    Walkers,
    SubEnemies,
    Markers,
    Bullets,
    Blasts,
    Striking,
    Effects,
    Parts,
    Captions,
    Taps,
    Stains,
    Blocks,
    Bosses,
    TallyCount
};
constexpr const char* kTallyNames[TallyCount] = {"walkers",  "subs",    "markers", "bullets",  "blasts",
                                                 "striking", "effects", "parts",   "captions", "taps",
                                                 "stains",   "blocks",  "bosses"};
using Tallies = std::array<double, TallyCount>;

class FrameBench {
public:
    explicit FrameBench(const Load& load_) : load(load_) {
        view().recording = false;
        game.runtime.recordedAudio().recording = false;
        scene = game.scene;
    }

    fakes::RecordingBattleView& view() { return *viewRoot->battleView; }

    // Tomatoes made as the spawn step makes them, each with its bomb, from plans spread over the
    // upper field. The first bombs go into the sub-enemy list, as far as it has room (less the
    // shots' share); the others are only carried. The tomatoes hold the defence line for good
    // instead of throwing. Once they have landed, every third is knocked back and stunned for good.
    void loadWalkers(int count) {
        for (int i = 0; i < count; ++i) {
            auto plan = std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Tomato, i % 2 ? 1 : -1,
                                                           40 + (i * 37) % 400, 100 + (i * 53) % 400, 0, 0, false);
            addWalker(plan, scene->subEnemyList.count + load.shots < scene->subEnemyList.length);
        }
        for (int i = 0; i < 40; ++i) scene->update();
        int i = 0;
        scene->enemyList.loop([&i](const std::shared_ptr<enemy::Enemy>& e) {
            if (i++ % 3 == 0) knockBack(*e);
        });
    }
    // A crowd on a square lattice, one hit radius and a tenth apart, so that each walker overlaps
    // about eight neighbours whatever the crowd's size: the area grows with the crowd. Free of the
    // walls and the defence line, so that it may spread as far as its size asks; every walker is
    // knocked back and stunned for good.
    void loadCrowd(int count) {
        const int side = int(std::ceil(std::sqrt(double(count))));
        for (int i = 0; i < count; ++i) {
            auto plan = std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Tomato, 1, 240, 300, 0, 0, false);
            addWalker(plan, !scene->subEnemyList.checkLengthOver())->wallThrough = true;
        }
        for (int i = 0; i < 40; ++i) scene->update();
        int i = 0;
        scene->enemyList.loop([&](const std::shared_ptr<enemy::Enemy>& e) {
            const double spacing = e->hitR * 1.1;
            const int column = i % side, row = i / side;
            ++i;
            // A small fixed wobble, so that no two centres stand exactly two radii apart.
            e->point = {240 + (column - side / 2.0) * spacing + std::fmod(i * 0.37, 1.0),
                        330 + (row - side / 2.0) * spacing + std::fmod(i * 0.61, 1.0)};
            knockBack(*e);
        });
    }
    // Mean overlapping neighbours of a walker.
    double neighbours() {
        long pairs = 0;
        scene->enemyList.loop([&](const std::shared_ptr<enemy::Enemy>& a) {
            const Point p = {a->point.x + a->hitPoint.x, a->point.y + a->hitPoint.y};
            scene->enemyList.loop([&](const std::shared_ptr<enemy::Enemy>& b) {
                const double r = a->hitR + b->hitR;
                const double dx = b->point.x + b->hitPoint.x - p.x, dy = b->point.y + b->hitPoint.y - p.y;
                if (a != b && dx * dx + dy * dy < r * r) ++pairs;
            });
        });
        return double(pairs) / scene->enemyList.count;
    }
    // The bosses land and turn to formations that never end before the blocks come, which would
    // otherwise retire at the bosses' first formation; then both stay for good.
    void loadBlocksAndBosses() {
        for (int i = 0; i < BattleScene::BOSS_MAX_NUM; ++i) scene->createBossRomanesca();
        for (int i = 0; i < 90; ++i) scene->update();
        auto plan = std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Bamboo, 1, 240, 200, 240, 200, false);
        for (int i = 0; i < BattleScene::ENEMY_BLOCK_MAX_NUM; ++i) scene->createEnemyBamboo(plan);
    }
    // Arrows that never run out.
    void loadBullets(int count) {
        auto arrow = std::make_shared<attack::BulletSetup>();
        arrow->displayKind = attack::BulletDisplayKind::Arrow;
        arrow->range = 1e9;
        for (int i = 0; i < count; ++i) scene->createBullet(std::make_shared<attack::Bullet>(arrow, kOffField, 0));
    }

    // One frame, and what it removed let go of, as the runtime does after each frame.
    void frame() {
        scene->update();
        lattix::core::GearReleasePool::drain();
    }

    // The batch: what would end in the coming frames taken away where asked, then every list made
    // up to its count again.
    void renew() {
        retire();
        topUp();
        // What the batch asked to be heard was heard, and what it took away let go of, between
        // frames.
        scene->soundManager->reset();
        lattix::core::GearReleasePool::drain();
    }

    // The counts of the lists, with the blasts in their strike frames.
    void tally(Tallies& into) {
        into[Walkers] += scene->enemyList.count;
        into[SubEnemies] += scene->subEnemyList.count;
        into[Markers] += scene->sighterEffectList.count;
        into[Bullets] += scene->bulletList.count;
        into[Blasts] += scene->explosionList.count;
        if (load.explosions) {
            int striking = 0;
            scene->explosionList.loop([&striking](const std::shared_ptr<attack::Explosion>& e) {
                striking += e->phase == attack::ExplosionPhase::Normal;
            });
            into[Striking] += striking;
        }
        into[Effects] += scene->effectList.count;
        into[Parts] += scene->enemyPartList.count;
        if (load.captions) into[Captions] += captionCount();
        into[Taps] += scene->tapEffectList.count;
        into[Stains] += scene->enemyBloodList.count;
        into[Blocks] += scene->enemyBlockList.count;
        into[Bosses] += scene->bossList.count;
    }

    std::shared_ptr<fakes::BattleViewRoot> viewRoot = std::make_shared<fakes::BattleViewRoot>();
    bench::BattleBenchGame game{SelectStage::ExStage5Scene, viewRoot};
    std::shared_ptr<BattleScene> scene;
    Load load;

private:
    std::shared_ptr<enemy::Enemy> addWalker(const std::shared_ptr<stage::EnemyPlan>& plan, bool listed) {
        auto tomato = scene->createEnemyTomato(plan);
        tomato->attainFrame = 1 << 30;
        tomato->shootFrame = 1 << 30;
        if (listed) {
            scene->createEnemyBomb(tomato);
        } else {
            auto bomb = std::make_shared<enemy::EnemyBomb>(tomato);
            scene->gear.addChild(bomb, LATTIX_POS);
            tomato->getBomb(bomb);
        }
        return tomato;
    }
    static void knockBack(enemy::Enemy& e) {
        e.state = enemy::EnemyStateKind::Damage;
        e.bindCount = 1 << 30;
    }

    int captionCount() {
        int n = 0;
        for (const auto& slot : scene->comboEffectList.vector) n += slot != nullptr;
        return n;
    }

    // Frames until it is removed, 1 for the coming frame; no more than a batch and two.
    static constexpr int kFar = kLongestBatch + 2;
    static int framesLeft(const effect::EffectObject& e) { return std::clamp(e.lifeCount, 1, kFar); }
    static int framesLeft(const effect::EnemyBlood& e) { return std::clamp(e.lifeCount, 1, kFar); }
    // It strikes for two frames, then lingers.
    static int framesLeft(const attack::Explosion& e) {
        const int lingering = e.setup->disappearCountMax - e.disappearCount;
        return std::clamp(e.phase == attack::ExplosionPhase::Normal ? lingering + 1 : lingering, 1, kFar);
    }
    // Its flight, step by step as it moves.
    static int framesLeft(const effect::EnemyPart& p) {
        double z = p.z, fall = p.animusZ;
        for (int frame = 1; frame < kFar; ++frame) {
            fall += p.gravityZ;
            z += fall;
            if (z >= -p.partSize) {
                if (std::abs(fall) <= p.gravityZ || !p.partBouncing()) return frame;
                z = -p.partSize;
                fall *= -3 / p.partWeight;
            }
        }
        return kFar;
    }
    static bool landsSoon(enemy::SubEnemy& s) {
        if (auto* shot = dynamic_cast<enemy::EnemyShot*>(&s)) return shot->landingCount <= kFar;
        if (auto* shot = dynamic_cast<enemy::BossShot*>(&s))
            return s.point.y + kFar * shot->animusPoint.y >= shot->landingY;
        return false;
    }
    // Whether the steady batch takes it away: it would be removed in the coming batch, or in the
    // frame after it.
    template <typename T>
    bool endsSoon(const T& e) const {
        return framesLeft(e) <= load.batch + 1;
    }
    // How much of the coming batch it is there for: the share of the batch's frames after which it
    // is still listed. The batch makes up in advance for what ends in it, so that the mean count
    // over its frames is the load's.
    template <typename T>
    double share(const T& e) const {
        return std::min(framesLeft(e) - 1, load.batch) / double(load.batch);
    }

    void retire() {
        scene->subEnemyList.loop([this](const std::shared_ptr<enemy::SubEnemy>& s) {
            if (landsSoon(*s)) scene->removeSubEnemy(s);
        });
        if (!load.steady) return;
        scene->explosionList.loop([this](const std::shared_ptr<attack::Explosion>& e) {
            if (endsSoon(*e)) scene->removeExplosion(e);
        });
        scene->effectList.loop([this](const std::shared_ptr<effect::EffectObject>& e) {
            if (endsSoon(*e)) scene->removeEffectObject(e);
        });
        scene->comboEffectList.loop([this](const std::shared_ptr<effect::EffectObject>& e) {
            if (endsSoon(*e)) scene->removeComboEffectObject(e);
        });
        scene->tapEffectList.loop([this](const std::shared_ptr<effect::EffectObject>& e) {
            if (endsSoon(*e)) scene->removeTapEffectObject(e);
        });
        scene->enemyPartList.loop([this](const std::shared_ptr<effect::EnemyPart>& p) {
            if (endsSoon(*p)) scene->removeEnemyPart(p);
        });
        scene->enemyBloodList.loop([this](const std::shared_ptr<effect::EnemyBlood>& b) {
            if (endsSoon(*b)) scene->removeEnemyBlood(b);
        });
    }

    // A field position by a fixed walk, so that every run makes the same.
    Point somewhere() {
        ++made;
        return {30 + std::fmod(made * 97.0, 420), 120 + std::fmod(made * 61.0, 420)};
    }
    // A walker to shoot from, in turn.
    std::shared_ptr<enemy::Enemy> shooter() {
        for (int tries = 0; tries < scene->enemyList.length; ++tries) {
            shooterSlot = (shooterSlot + 1) % scene->enemyList.length;
            if (auto e = scene->enemyList.vector[size_t(shooterSlot)]) return e;
        }
        return nullptr;
    }

    void topUp() {
        int shots = 0;
        scene->subEnemyList.loop([&shots](const std::shared_ptr<enemy::SubEnemy>& s) {
            shots += s->kind == enemy::SubEnemyClassKind::Shot;
        });
        for (; shots < load.shots && !scene->subEnemyList.checkLengthOver(); ++shots) {
            auto from = shooter();
            if (shots % 2) {
                scene->createEnemyShot(from);
                continue;
            }
            auto shot = std::make_shared<enemy::BossShot>(from->point, Point{0, -120},
                                                          std::numbers::pi / 2 + 0.3 * std::sin(made++), 25, 2, 1);
            scene->gear.addChild(shot, LATTIX_POS);
            shot->setViewOrder(scene->viewSceneOrder->addSubEnemy(shot, shot));
            scene->subEnemyList.set(shot);
            scene->createSighterEffect(shot->sighterEffect);
        }
        double blasts = 0;
        scene->explosionList.loop([&](const std::shared_ptr<attack::Explosion>& e) { blasts += share(*e); });
        for (; blasts + 0.5 < load.explosions && !scene->explosionList.checkLengthOver(); ++blasts)
            scene->createExplosion(scene->explosionFactory->createNormalExplosion(100, kOffField));
        // Each kind of effect, caption and part kept at its share, so that the long-lived ones do
        // not take over the list.
        using effect::DirectionEffectKind;
        constexpr DirectionEffectKind::Index effectKinds[] = {
            DirectionEffectKind::RifleHit, DirectionEffectKind::RifleHitBomb, DirectionEffectKind::RifleGraze,
            DirectionEffectKind::SlowExplosion, DirectionEffectKind::Bow};
        std::array<double, 5> effects{};
        scene->effectList.loop([&](const std::shared_ptr<effect::EffectObject>& e) {
            for (size_t k = 0; k < effects.size(); ++k) effects[k] += e->effectKind == effectKinds[k] ? share(*e) : 0;
        });
        for (size_t k = 0; k < effects.size(); ++k)
            for (double n = effects[k]; n + 0.5 < load.effects / 5; ++n)
                scene->createEffectObject(
                    std::make_shared<effect::DirectionEffect>(effectKinds[k], somewhere(), made * 0.7, false, Point{}));
        const enemy::EnemyClassKind::Index partKinds[] = {enemy::EnemyClassKind::Tomato, enemy::EnemyClassKind::Pumpkin,
                                                          enemy::EnemyClassKind::Pepper, enemy::EnemyClassKind::Nasu};
        std::array<double, 4> parts{};
        scene->enemyPartList.loop([&](const std::shared_ptr<effect::EnemyPart>& p) {
            for (size_t k = 0; k < parts.size(); ++k) parts[k] += p->enemyClassKind == partKinds[k] ? share(*p) : 0;
        });
        for (size_t k = 0; k < parts.size(); ++k)
            if (const int32_t missing = int32_t(std::lround(load.parts / 4 - parts[k])); missing > 0)
                scene->createEnemyPart(somewhere(), Point{0, -30}, Point{}, 100, missing, 30, 15, partKinds[k]);
        using effect::ComboEffectKind;
        double captions = 0;
        scene->comboEffectList.loop([&](const std::shared_ptr<effect::EffectObject>& e) { captions += share(*e); });
        for (; captions + 0.5 < load.captions && captionCount() < BattleScene::COMBO_EFFECT_MAX_NUM; ++captions) {
            const auto kind = ComboEffectKind::Index(made % ComboEffectKind::COUNT);
            scene->createComboEffectObject(std::make_shared<effect::ComboEffect>(
                kind, somewhere(), kind == ComboEffectKind::Number ? std::to_string(made % 10) : ""));
        }
        double taps = 0;
        scene->tapEffectList.loop([&](const std::shared_ptr<effect::EffectObject>& e) { taps += share(*e); });
        for (; taps + 0.5 < load.taps && !scene->tapEffectList.checkLengthOver(); ++taps)
            scene->createTapEffectObject(std::make_shared<effect::TapEffect>(somewhere()));
        double stains = 0;
        scene->enemyBloodList.loop([&](const std::shared_ptr<effect::EnemyBlood>& b) { stains += share(*b); });
        for (; stains + 0.5 < load.stains && !scene->enemyBloodList.checkLengthOver(); ++stains)
            scene->createEnemyBlood(28, somewhere(), Point{}, enemy::EnemyClassKind::Tomato);
    }

    int made = 0;
    int shooterSlot = -1;
};

// The frames: a warm-up (the reused queues sized, the entities' ages spread out), then the timed
// frames, a batch every few frames where anything ends.
void runFrames(benchmark::State& state, FrameBench& bench) {
    const Load& load = bench.load;
    const bool batches =
        load.shots || load.explosions || load.effects || load.parts || load.captions || load.taps || load.stains;
    for (int i = 0; i < 48; ++i) {
        if (batches && i % load.batch == 0) bench.renew();
        bench.frame();
    }
    if (batches) bench.renew();
    Tallies sums{}, before{}, after{};
    bench.tally(before);
    long allocs = 0, frees = 0;
    bool steadyHeld = true;
    int inBatch = 0;
    for (auto _ : state) {
        const long a = allocations.load(std::memory_order_relaxed);
        const long f = releases.load(std::memory_order_relaxed);
        bench.frame();
        allocs += allocations.load(std::memory_order_relaxed) - a;
        frees += releases.load(std::memory_order_relaxed) - f;
        bench.tally(sums);
        if (batches && ++inBatch == load.batch) {
            state.PauseTiming();
            inBatch = 0;
            if (load.steady) {
                after = {};
                bench.tally(after);
                after[Striking] = before[Striking];
                if (after != before) steadyHeld = false;
            }
            bench.renew();
            before = {};
            bench.tally(before);
            state.ResumeTiming();
        }
    }
    if (!steadyHeld) state.SkipWithError("a steady frame made or removed an entity");
    const double n = double(state.iterations());
    state.counters["allocs/frame"] = double(allocs) / n;
    if (load.steady) state.counters["frees/frame"] = double(frees) / n;
    for (int t = 0; t < TallyCount; ++t)
        if (sums[size_t(t)] > 0) state.counters[kTallyNames[t]] = sums[size_t(t)] / n;
}

// A hard stage's load: 150 walkers with their bombs, 200 sub-enemies (the bombs and 50 onion and
// boss shots, each with its sight marker), 30 bullets, 20 explosions, 300 effects, 400 flying parts.
Load hardStage() {
    Load load;
    load.walkers = 150;
    load.shots = 50;
    load.bullets = 30;
    load.explosions = 20;
    load.effects = 300;
    load.parts = 400;
    return load;
}

void runLoaded(benchmark::State& state, const Load& load) {
    FrameBench bench(load);
    bench.loadWalkers(load.walkers);
    bench.loadBullets(load.bullets);
    if (load.blocksAndBosses) bench.loadBlocksAndBosses();
    runFrames(state, bench);
}

void BM_BattleFrameHardStage(benchmark::State& state) { runLoaded(state, hardStage()); }
BENCHMARK(BM_BattleFrameHardStage)->Unit(benchmark::kMicrosecond);

// The hard stage's load in frames that make and remove no entity: only the game's own allocations
// are counted (the recording view records nothing). Target: none.
void BM_BattleFrameSteady(benchmark::State& state) {
    Load load = hardStage();
    load.steady = true;
    runLoaded(state, load);
}
BENCHMARK(BM_BattleFrameSteady)->Unit(benchmark::kMicrosecond);

// Every list at its capacity: of the 1000 walkers' bombs, the 300 the sub-enemy list holds.
void BM_BattleFrameFullLists(benchmark::State& state) {
    Load load;
    load.walkers = BattleScene::ENEMY_MAX_NUM;
    load.bullets = BattleScene::BULLET_MAX_NUM;
    load.explosions = BattleScene::EXPLOSION_MAX_NUM;
    load.effects = BattleScene::EFFECT_MAX_NUM;
    load.parts = BattleScene::ENEMY_PART_MAX_NUM;
    load.captions = BattleScene::COMBO_EFFECT_MAX_NUM;
    load.taps = BattleScene::TAP_EFFECT_MAX_NUM;
    load.stains = BattleScene::ENEMY_BLOOD_MAX_NUM;
    load.blocksAndBosses = true;
    load.batch = 2;
    runLoaded(state, load);
}
BENCHMARK(BM_BattleFrameFullLists)->Unit(benchmark::kMicrosecond);

// A knocked-back crowd of N walkers with their bombs (up to the sub-enemy list's 300 listed, the
// others carried), spread so that each overlaps about as many neighbours at every N: the
// walkers' passes with the crowd slow-down for each of them. Counter neighbours: the mean
// overlapping neighbours of a walker. Target: the 800 case at most ten times the 100 case.
void BM_BattleFrameWalkers(benchmark::State& state) {
    FrameBench bench(Load{});
    bench.loadCrowd(int(state.range(0)));
    state.counters["neighbours"] = bench.neighbours();
    runFrames(state, bench);
}
BENCHMARK(BM_BattleFrameWalkers)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
