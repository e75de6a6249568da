// Cost of drawing a full battle through the display tree, against the same quads handed to
// SDL_RenderGeometry directly on the same software renderer of a headless run. The battle view of
// a real battle (its field, wall, trees and HUD) is loaded as a hard stage is (150 walkers, each
// carrying its bomb, 50 more bombs and shots, 30 bullets, 20 blasts, 300 effects of the kinds a
// fight leaves) and further with 800 flying parts and 300 sight markers near the defence line.
// One frame on the tree side is the view's draw (every view placed from its object, the entity
// layer sorted) and the engine's render; the raw side sends the renderer calls that render made,
// as they were. Reported: tree_us, raw_us, ratio (target: at most 1.25), and the renderer calls
// and quads of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "BattleBenchGame.h"
#include "platform/gpu/Painter.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/util/BattleConstant.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;

// The game with its real view root, in a battle whose start animation is over, its view loaded
// by hand as the logic would load it.
class DrawBench {
public:
    DrawBench() {
        auto viewRoot = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(game.top->view);
        view = std::dynamic_pointer_cast<BattleSceneClipweaveView>(viewRoot->currentScene());
        load();
    }
    ~DrawBench() {
        keep.clear();
        view.reset();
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
        // Effects of the kinds a hard fight leaves about, each started by the scene as the game
        // starts it, which registers its view.
        using effect::DirectionEffectKind;
        const DirectionEffectKind::Index effectKinds[] = {
            DirectionEffectKind::RifleHit,      DirectionEffectKind::RifleHitBomb, DirectionEffectKind::RifleGraze,
            DirectionEffectKind::SlowExplosion, DirectionEffectKind::Bow,          DirectionEffectKind::Dilapidated};
        for (int i = 0; i < 300; ++i)
            scene().createEffectObject(std::make_shared<effect::DirectionEffect>(
                effectKinds[i % 6], at(i + 2600, 150, 560), i * 0.7, false, Point{}));
        for (int i = 0; i < 800; ++i) {
            auto part = std::make_shared<effect::EnemyPart>(at(i + 1700, 150, 550), Point{}, Point{}, 40, 10 + i % 10,
                                                            1, kinds[i % 5]);
            part->z = -std::fmod(i * 13.0, 300);
            part->rotation = i * 0.3;
            view->addEnemyPart(part, part);
            keep.push_back(part);
        }
        // Sight markers near the defence line, where they show, each as wide as its bomb's circle.
        for (int i = 0; i < 300; ++i) {
            auto marker = std::make_shared<effect::SighterEffect>();
            scene().createSighterEffect(marker);
            marker->update(at(i + 3000, sproutfall::util::BattleConstant::SIGHTER_ON_Y, 560), 12);
        }
        scene().lineOfFire->visibleState = true;
        scene().lineOfFire->aimingAngle = 0.2;
    }

    void drawTree(platform::gpu::Painter& painter) {
        view->draw();
        auto& device = game.runtime.rendra().device();
        device.clearTarget(0xFF000000);
        game.runtime.rendra().render(painter, {});
        painter.flush();
        SDL_RenderFlush(device.renderer());
    }
    void drawRaw(const std::vector<platform::gpu::Painter::Run>& runs) {
        auto& device = game.runtime.rendra().device();
        device.clearTarget(0xFF000000);
        for (const auto& r : runs)
            SDL_RenderGeometry(device.renderer(), r.texture, r.vertices.data(), int(r.vertices.size()),
                               r.indices.data(), int(r.indices.size()));
        SDL_RenderFlush(device.renderer());
    }

    BattleScene& scene() { return *game.scene; }

    bench::BattleBenchGame game{SelectStage::Stage12Scene};
    std::shared_ptr<BattleSceneClipweaveView> view;
    std::vector<std::shared_ptr<void>> keep;
};

void BM_BattleDrawTreeVsRaw(benchmark::State& state) {
    DrawBench bench;
    platform::gpu::Painter painter(bench.game.runtime.rendra().device());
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
