#pragma once
// A playing battle in which tests make walkers as the spawn step makes them (each with its bomb),
// shots and mini beans as the spawn-request step makes them, and strike targets in the place of
// the frame's hit pass: after the moves and the effects, before the deaths. Attacks are areas built like the rifle's laser, a villager's arrow and a
// bomb's blast.
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"
#include "sproutfall/scene/battle/enemy/EnemyShot.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/util/SeKind.h"

namespace fakes {

class EnemyBattleFixture : public BattleFixture {
protected:
    using AttackArea = battle::attack::AttackArea;
    using EnemyTomato = battle::enemy::EnemyTomato;
    using EnemyBomb = battle::enemy::EnemyBomb;
    using HitAreaObject = battle::enemy::HitAreaObject;
    using Point = platform::geom::Point;

    // Runs what the test queued, in the effects step of the frame; made first, so it runs before
    // every other effect.
    class HitPass : public battle::effect::EffectObject {
    public:
        void run() override {}
        void update() override {
            auto now = std::move(queued);
            queued.clear();
            for (auto& hit : now) hit();
        }
        std::vector<std::function<void()>> queued;
    };

    // Writes down the bonuses asked for; the clock and the stage score stay out of it.
    class BonusProbe : public battle::system::GameScore {
    public:
        void update() override {}
        void calcStageClearScore(battle::system::GameOverKind::Index) override {}
        void calcBonusScore(battle::effect::ComboEffectKind::Index kind) override { bonuses.push_back(kind); }
        std::vector<battle::effect::ComboEffectKind::Index> bonuses;
    };

    void begin(SelectStage::Index stage = SelectStage::Stage1Scene) {
        scene = startPlayingBattle(stage);
        hitPass = std::make_shared<HitPass>();
        scene->createEffectObject(hitPass);
    }

    std::shared_ptr<EnemyTomato> tomato(Point at, std::function<void(battle::stage::EnemyPlan&)> edit = {}) {
        auto plan = std::make_shared<battle::stage::EnemyPlan>(battle::enemy::EnemyClassKind::Tomato, 1, at.x, at.y,
                                                               at.x, at.y, false);
        if (edit) edit(*plan);
        auto made = std::dynamic_pointer_cast<EnemyTomato>(scene->createEnemyTomato(plan));
        scene->createEnemyBomb(made);
        return made;
    }
    static std::shared_ptr<EnemyBomb> bombOf(const std::shared_ptr<battle::enemy::Enemy>& t) {
        return t->possessionBomb;
    }

    // A walker of the kind, made by the scene's own maker for it, with its bomb.
    template <typename Kind>
    std::shared_ptr<Kind> walker(battle::enemy::EnemyClassKind::Index kind, Point at,
                                 std::function<void(battle::stage::EnemyPlan&)> edit = {}) {
        using K = battle::enemy::EnemyClassKind;
        auto plan = std::make_shared<battle::stage::EnemyPlan>(kind, 1, at.x, at.y, at.x, at.y, false);
        if (edit) edit(*plan);
        std::shared_ptr<battle::enemy::Enemy> made;
        switch (kind) {
            case K::Tomato: made = scene->createEnemyTomato(plan); break;
            case K::Pumpkin: made = scene->createEnemyPumpkin(plan); break;
            case K::Pepper: made = scene->createEnemyPepper(plan); break;
            case K::Onion: made = scene->createEnemyOnion(plan); break;
            case K::Bean: made = scene->createEnemyBean(plan); break;
            case K::Nasu: made = scene->createEnemyNasu(plan); break;
            case K::Paprika: made = scene->createEnemyPaprika(plan); break;
            default: throw std::runtime_error("no walker of that kind");
        }
        scene->createEnemyBomb(made);
        return std::dynamic_pointer_cast<Kind>(made);
    }

    // Sub-enemies of the kind on the list.
    template <typename Kind>
    std::vector<std::shared_ptr<Kind>> listed() {
        std::vector<std::shared_ptr<Kind>> out;
        for (const auto& slot : scene->subEnemyList.vector)
            if (auto k = std::dynamic_pointer_cast<Kind>(slot)) out.push_back(k);
        return out;
    }
    // A shot from the shooter, as the spawn-request step makes one.
    std::shared_ptr<battle::enemy::EnemyShot> shotFrom(const std::shared_ptr<battle::enemy::Enemy>& shooter) {
        auto shot = std::make_shared<battle::enemy::EnemyShot>(shooter);
        scene->gear.addChild(shot, LATTIX_POS);
        shot->setViewOrder(scene->viewSceneOrder->addSubEnemy(shot, shot));
        scene->subEnemyList.set(shot);
        scene->createSighterEffect(shot->sighterEffect);
        return shot;
    }
    // The mini beans of a split, as the spawn-request step makes them (each with its bomb), unless
    // the battle has made them already.
    std::vector<std::shared_ptr<battle::enemy::EnemyMiniBean>> miniBeansOf(
        const std::shared_ptr<battle::enemy::EnemyBean>& bean) {
        std::vector<std::shared_ptr<battle::enemy::EnemyMiniBean>> out;
        for (const auto& slot : scene->enemyList.vector)
            if (auto m = std::dynamic_pointer_cast<battle::enemy::EnemyMiniBean>(slot))
                if (m->setup == bean->miniBeanSetup) out.push_back(m);
        if (!out.empty()) return out;
        for (int32_t i = 0; i < battle::enemy::EnemyBean::MINI_BEAN_MAX_COUNT; ++i) {
            auto mini = std::make_shared<battle::enemy::EnemyMiniBean>(bean->miniBeanSetup, i);
            scene->gear.addChild(mini, LATTIX_POS);
            mini->setViewOrder(scene->viewSceneOrder->addEnemy(mini, mini));
            mini->startAiState();
            scene->enemyList.set(mini);
            scene->createEnemyBomb(mini);
            out.push_back(mini);
        }
        return out;
    }

    std::shared_ptr<BonusProbe> probeBonuses() {
        auto probe = std::make_shared<BonusProbe>();
        scene->gameScore = probe;
        return probe;
    }
    int played(const std::string& sound) {
        int n = 0;
        for (const auto& play : runtime.recordedAudio().plays) n += play.name == sound;
        return n;
    }
    int counter(sproutfall::scene::challenge::date::ChallengeNumberKind2::Index kind) {
        return scene->challengeListPeek->getNumber(sproutfall::scene::challenge::date::ChallengeNumberKind2::of(kind));
    }

    // Frames until the tomato has landed (its 34th update) and is walking.
    void landed() { frames(34); }

    // As the hit pass does it: the target's consent, the area's test, the hit data, the damage.
    static bool strike(const std::shared_ptr<HitAreaObject>& target, const std::shared_ptr<AttackArea>& area) {
        if (!target->isHitValid(area)) return false;
        if (!area->hitTest({target->getHitAreaPoint(), target->hitR})) return false;
        target->getHitEffectData(*area);
        if (area->penetrationExplosion) target->setAllExplosionDamage();
        target->calcDamage(area);
        return true;
    }
    // One frame, with the strike made in it; whether it struck.
    bool frameStriking(const std::shared_ptr<HitAreaObject>& target, const std::shared_ptr<AttackArea>& area) {
        bool struck = false;
        hitPass->queued.push_back([&] { struck = strike(target, area); });
        frames(1);
        return struck;
    }

    // The rifle's shot from the player through the point.
    static std::shared_ptr<AttackArea> laserAt(Point target) {
        const double angle = std::atan2(target.y - 600, target.x - 240);
        auto area = line(angle, 800, 2, battle::attack::AttackDisplayKind::Laser, sproutfall::util::SeKind::Hit02, 20,
                         0, 0.8, 0, true, true);
        area->move({240 + std::cos(angle) * 800, 600 + std::sin(angle) * 800});
        return area;
    }
    // A villager's arrow flying straight up, its head just past the point.
    static std::shared_ptr<AttackArea> arrowAt(Point target) {
        auto area = line(-std::numbers::pi / 2, 20, 2, battle::attack::AttackDisplayKind::Arrow,
                         sproutfall::util::SeKind::Arrow02, 3, 400, 1, 0.5, false, false);
        area->move({target.x, target.y - 10});
        return area;
    }
    // A bomb's blast.
    static std::shared_ptr<AttackArea> blastAt(Point centre, double r = 80) {
        auto area = std::make_shared<AttackArea>(battle::attack::AttackShape::circle(r),
                                                 battle::attack::AttackDisplayKind::NormalExplosion,
                                                 sproutfall::util::SeKind::of(sproutfall::util::SeKind::None), 20, 0, 0,
                                                 0, std::nullopt, 1, true, true, false);
        area->move(centre);
        return area;
    }
    static std::shared_ptr<AttackArea> line(double angle, double length, double width,
                                            battle::attack::AttackDisplayKind::Index look,
                                            sproutfall::util::SeKind::Index hitSe, double knockBack, int32_t bind,
                                            double revision, double back, bool canBomb, bool antiStick) {
        auto geometry =
            std::make_shared<battle::attack::AttackShapeLine>(angle, length, width, std::cos(angle), std::sin(angle));
        return std::make_shared<AttackArea>(battle::attack::AttackShape::line(geometry), look,
                                            sproutfall::util::SeKind::of(hitSe), knockBack, bind, revision, back,
                                            std::nullopt, std::nullopt, canBomb, antiStick, false);
    }

    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<HitPass> hitPass;
};

}  // namespace fakes
