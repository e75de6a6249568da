// Cost of drawing a full battle through the display tree, against the same quads handed to
// SDL_RenderGeometry directly on the same software renderer of a headless run. The battle view of
// a real battle (its field, wall, trees and HUD) is loaded as a hard stage is (150 walkers, each
// carrying its bomb, 50 more bombs and shots, 30 bullets, 20 blasts, 300 effects) and further with
// 800 flying parts and 300 sight markers. One frame on the tree side is the view's draw (every
// view placed from its object, the entity layer sorted) and the engine's render; the raw side
// sends the renderer calls that render made, as they were. Reported: tree_us, raw_us, ratio and
// the renderer calls of a frame. The effect and sight-marker views draw nothing yet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "fakes/FakeRuntime.h"
#include "fakes/FakeSaveFileSystem.h"
#include "fakes/QuietSpawnPlans.h"
#include "lattix/core/GearReleasePool.h"
#include "platform/gpu/Painter.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/PlatformContext.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;

// The whole game with its real view root on the fake runtime, in a battle whose start animation
// is over, its view loaded by hand as the logic would load it.
class DrawBench {
public:
    DrawBench() {
        sproutfall::util::PlatformContext::install(&runtime);
        // An empty field: the bench loads the view itself.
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
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<sproutfall::context::Top>(root, config);
        top->gear.initializeTop(nullptr);
        for (int i = 0; i < 8; ++i) {
            runtime.gap(33);
            runtime.frame();
        }
        scene = std::make_shared<BattleScene>(SelectStage::of(SelectStage::Stage12Scene));
        top->logic->changeState(scene, LATTIX_POS);
        scene->removeStartAnime(scene->startAnime);
        auto viewRoot = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(top->view);
        view = std::dynamic_pointer_cast<BattleSceneClipweaveView>(viewRoot->currentScene());
        load();
    }
    ~DrawBench() {
        keep.clear();
        view.reset();
        scene.reset();
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
        sproutfall::util::PlatformContext::install(nullptr);
        stage::SpawnPlanLibrary::install(nullptr);
    }

    // Spread over the field by a fixed walk, so that every run of the benchmark draws the same.
    Point at(int i, double top_, double bottom) const {
        return {30 + std::fmod(i * 97.0, 420), top_ + std::fmod(i * 61.0, bottom - top_)};
    }
    void load() {
        const EnemyClassKind::Index kinds[] = {EnemyClassKind::Tomato, EnemyClassKind::Pumpkin, EnemyClassKind::Pepper,
                                               EnemyClassKind::Onion, EnemyClassKind::Nasu};
        for (int i = 0; i < 150; ++i) {
            const Point p = at(i, 120, 540);
            auto e = std::make_shared<enemy::Enemy>(
                std::make_shared<stage::EnemyPlan>(kinds[i % 5], i % 2 ? 1 : -1, p.x, p.y, 0, 0, false));
            e->point = p;
            e->hitR = 28;
            e->shadowScale = 2;
            view->addEnemy(e, e);
            auto bomb = std::make_shared<enemy::EnemyBomb>(e);
            bomb->point = p;
            bomb->z = -70;
            bomb->hitR = 12;
            bomb->isShadowDisplay = false;
            view->addSubEnemy(bomb, bomb);
            keep.push_back(e);
            keep.push_back(bomb);
        }
        for (int i = 0; i < 50; ++i) {
            auto thrown = std::make_shared<enemy::SubEnemy>();
            thrown->point = at(i + 500, 300, 560);
            thrown->z = -80;
            thrown->hitR = 12;
            view->addSubEnemy(thrown, thrown);
            keep.push_back(thrown);
        }
        for (int i = 0; i < 30; ++i) {
            auto setup = std::make_shared<attack::BulletSetup>();
            setup->displayKind = i % 3 ? attack::BulletDisplayKind::Arrow : attack::BulletDisplayKind::StunGrenade;
            auto bullet = std::make_shared<attack::Bullet>(setup, at(i + 900, 200, 560), 10);
            view->addBullet(bullet, setup);
            keep.push_back(bullet);
        }
        for (int i = 0; i < 20; ++i) {
            auto setup = std::make_shared<attack::ExplosionSetup>();
            setup->r = 60;
            setup->shape = attack::AttackShape::circle(60);
            auto blast = std::make_shared<attack::Explosion>(setup, at(i + 1300, 150, 500));
            view->addExplosion(blast, setup);
            keep.push_back(blast);
        }
        for (int i = 0; i < 300; ++i) {
            auto effect = std::make_shared<effect::EffectObject>();
            view->addEffect(effect, effect);
            keep.push_back(effect);
        }
        for (int i = 0; i < 800; ++i) {
            auto part = std::make_shared<effect::EnemyPart>(at(i + 1700, 150, 550), Point{}, Point{}, 40, 10 + i % 10,
                                                            1, kinds[i % 5]);
            part->z = -std::fmod(i * 13.0, 300);
            part->rotation = i * 0.3;
            view->addEnemyPart(part, part);
            keep.push_back(part);
        }
        for (int i = 0; i < 300; ++i) {
            auto marker = std::make_shared<effect::SighterEffect>();
            view->addSighterEffect(marker, marker);
            keep.push_back(marker);
        }
        scene->lineOfFire->visibleState = true;
        scene->lineOfFire->aimingAngle = 0.2;
    }

    void drawTree(platform::gpu::Painter& painter) {
        view->draw();
        auto& device = runtime.rendra().device();
        device.clearTarget(0xFF000000);
        runtime.rendra().render(painter, {});
        painter.flush();
        SDL_RenderFlush(device.renderer());
    }
    void drawRaw(const std::vector<platform::gpu::Painter::Run>& runs) {
        auto& device = runtime.rendra().device();
        device.clearTarget(0xFF000000);
        for (const auto& r : runs)
            SDL_RenderGeometry(device.renderer(), r.texture, r.vertices.data(), int(r.vertices.size()),
                               r.indices.data(), int(r.indices.size()));
        SDL_RenderFlush(device.renderer());
    }

    fakes::FakeRuntime runtime;
    std::shared_ptr<sproutfall::context::Top> top;
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleSceneClipweaveView> view;
    std::vector<std::shared_ptr<void>> keep;
};

void BM_BattleDrawTreeVsRaw(benchmark::State& state) {
    DrawBench bench;
    platform::gpu::Painter painter(bench.runtime.rendra().device());
    painter.setTarget(nullptr);
    // One frame with its calls kept, for the raw side to send the same.
    std::vector<platform::gpu::Painter::Run> runs;
    painter.captureRuns(&runs);
    bench.drawTree(painter);
    painter.captureRuns(nullptr);
    using clock = std::chrono::steady_clock;
    clock::duration tree{}, raw{};
    for (auto _ : state) {
        const auto a = clock::now();
        bench.drawTree(painter);
        const auto b = clock::now();
        bench.drawRaw(runs);
        const auto c = clock::now();
        tree += b - a;
        raw += c - b;
    }
    const double n = double(state.iterations());
    size_t quads = 0;
    for (const auto& r : runs) quads += r.indices.size() / 6;
    state.counters["tree_us"] = std::chrono::duration<double, std::micro>(tree).count() / n;
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(raw).count() / n;
    state.counters["ratio"] = double(tree.count()) / double(raw.count());
    state.counters["calls"] = double(runs.size());
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_BattleDrawTreeVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
