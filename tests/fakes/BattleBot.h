#pragma once
// A headless player for battle tests. Inside the view's input update of every frame, where the
// battle view raises a player's touches, it looks at the battle's logic, picks the lowest bomb or
// shot that a rifle shot can still reach, drags the aim onto it and lets go once the cone has
// closed inside the target, with the MouseDown, MouseDrag and MouseUp inputs of a mouse through
// Hook, so that its runs are recorded and replay like any other. It draws nothing and knows no
// game flag; after each frame it counts what stands on the field.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "lattix/util/EnumValue.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"

namespace fakes {

class BattleBot {
public:
    using Point = platform::geom::Point;
    using Raise = std::function<void(const lattix::util::EnumValue&)>;
    using BattleScene = sproutfall::scene::battle::BattleScene;
    using BattleTutorialScene = sproutfall::scene::battle::BattleTutorialScene;
    using BattleSceneInput = sproutfall::scene::battle::BattleSceneInput;
    using BattleConstant = sproutfall::util::BattleConstant;

    // How far from the player the finger pulls back: the aim points the other way.
    static constexpr double PULL = 100;
    // The share of the target's half-width that the cone and the aim's error may fill together,
    // leaving room for a frame of the target's movement.
    static constexpr double MARGIN = 0.8;
    // Frames of a hold with a loaded rifle after which a cone that has not opened never will.
    static constexpr int32_t STALE_HOLD = 12;

    // The targeting level the bot plays a stage with: that of a player who reaches the stage,
    // bought with the currency of the stages before it: level 2 (600) after the first nine, 3
    // (1800 in all) once the boss of stage 10 and the stages up to 13 are behind, 4 (3600 in
    // all) for the stages that follow stage 20. Every other upgrade stays as a new save has it,
    // and no villager stands on a post, so the bot's rifle alone holds the village.
    static int32_t targettingLevelOnReaching(sproutfall::scene::stageSelect::SelectStage::Index stage) {
        using sproutfall::scene::stageSelect::SelectStage;
        if (stage == SelectStage::StageEndless ||
            (stage >= SelectStage::Stage14Scene && stage <= SelectStage::Stage20Scene))
            return 3;
        if (stage >= SelectStage::ExStage1Scene) return 4;
        if (stage >= SelectStage::Stage10Scene) return 2;
        return 1;
    }

    // Raises each input the way the battle view does (through Hook).
    explicit BattleBot(Raise raise_) : raise(std::move(raise_)) {}

    // One frame of play: to be called from the view's input update.
    void play(BattleScene& scene) {
        if (!scene.isPlaying || scene.gameOver->isGameEnd()) return;
        step(*scene.lineOfFire, lowestTarget(scene), false);
    }

    // The tutorial's frame: its scarecrows are the targets. Its first steps have none and ask for
    // a hold until the cone has closed, then a release: the bot holds, and lets go once the
    // tutorial waits for the release. Presses before the first step are ignored, so it waits.
    void play(BattleTutorialScene& scene) {
        using Kind = sproutfall::scene::battle::stage::TutorialProcessKind;
        if (!scene.isPlaying || scene.gameOver->isGameEnd()) return;
        const auto kind = scene.tutorialProcess->kind;
        if (kind == Kind::No) return;
        step(*scene.lineOfFire, lowestScarecrow(scene), kind == Kind::ShotRifle);
    }

    // The field after a frame: the walking enemies and the bombs and shots standing at once.
    void measure(const BattleScene& scene) {
        peakWalkers = std::max(peakWalkers, scene.enemyList.count);
        peakSubEnemies = std::max(peakSubEnemies, scene.subEnemyList.count);
    }

    int32_t shots = 0;
    int32_t peakWalkers = 0;
    int32_t peakSubEnemies = 0;

private:
    struct Target {
        Point point;
        double r;
    };

    // Presses when the finger is up, turns the aim onto the target and lets go once the cone and
    // the aim's error fit inside it; with no target, lets go only when told to.
    void step(const sproutfall::scene::battle::attack::LineOfFire& aim, const std::optional<Target>& target,
              bool letGoWithoutTarget) {
        if (!touching) {
            // A frame after each release the finger is down again, so the next cone is coming.
            press(target ? pullFor(target->point)
                         : Point{BattleConstant::PLAYER_POINT.x, BattleConstant::PLAYER_POINT.y + PULL});
            return;
        }
        // A loaded rifle opens its cone a few frames into a hold. A hold the battle no longer
        // counts (one it saw begin during a cut-in, say) never opens it: lift and touch again.
        heldLoaded = aim.playerBulletReloadState && !aim.visibleState ? heldLoaded + 1 : 0;
        if (heldLoaded > STALE_HOLD) {
            raise(BattleSceneInput::of(BattleSceneInput::MouseUp));
            touching = false;
            heldLoaded = 0;
            return;
        }
        if (!target) {
            if (letGoWithoutTarget) release();
            return;
        }
        const Point pull = pullFor(target->point);
        if (pull.x != finger.x || pull.y != finger.y) {
            finger = pull;
            raise(BattleSceneInput::mouseDrag(finger));
        }
        if (!aim.visibleState || !aim.playerBulletReloadState) return;
        const double dx = target->point.x - BattleConstant::PLAYER_POINT.x;
        const double dy = target->point.y - BattleConstant::PLAYER_POINT.y;
        const double distance = std::hypot(dx, dy);
        const double halfWidth = std::asin(std::min(1.0, target->r / std::max(distance, target->r)));
        const double error = std::fabs(aim.angle - std::atan2(dy, dx));
        if (error + aim.aimingAngle <= MARGIN * halfWidth) release();
    }

    void release() {
        raise(BattleSceneInput::of(BattleSceneInput::MouseUp));
        touching = false;
        ++shots;
    }

    void press(const Point& at) {
        finger = at;
        raise(BattleSceneInput::mouseDown(finger));
        raise(BattleSceneInput::mouseDrag(finger));
        touching = true;
    }

    // The finger's place below the player that aims at a point: the aim turns away from the pull.
    static Point pullFor(const Point& target) {
        const double dx = target.x - BattleConstant::PLAYER_POINT.x;
        const double dy = target.y - BattleConstant::PLAYER_POINT.y;
        const double distance = std::hypot(dx, dy);
        return {BattleConstant::PLAYER_POINT.x - PULL * dx / distance,
                BattleConstant::PLAYER_POINT.y - PULL * dy / distance};
    }

    // The lowest bomb or shot that a shot can hit and that stands above the player, so that the
    // aim can reach it. Bombs are shielded by nothing in this choice: the bot does not plan.
    static std::optional<Target> lowestTarget(BattleScene& scene) {
        std::optional<Target> best;
        scene.subEnemyList.loop([&best](const std::shared_ptr<sproutfall::scene::battle::enemy::SubEnemy>& sub) {
            if (auto* bomb = dynamic_cast<sproutfall::scene::battle::enemy::EnemyBomb*>(sub.get());
                bomb && !bomb->checkValidStatus())
                return;
            const Point at = sub->getHitAreaPoint();
            if (at.y > BattleConstant::PLAYER_POINT.y - sub->hitR || sub->hitR <= 0) return;
            if (!best || at.y > best->point.y) best = Target{at, sub->hitR};
        });
        return best;
    }

    // The lowest scarecrow that stands (one still landing or falling cannot be hit).
    static std::optional<Target> lowestScarecrow(BattleTutorialScene& scene) {
        std::optional<Target> best;
        scene.tutorialEnemyList.loop(
            [&best](const std::shared_ptr<sproutfall::scene::battle::enemy::TutorialEnemy>& e) {
                if (!e->checkValidStatus() || e->hitR <= 0) return;
                const Point at = e->getHitAreaPoint();
                if (at.y > BattleConstant::PLAYER_POINT.y - e->hitR) return;
                if (!best || at.y > best->point.y) best = Target{at, e->hitR};
            });
        return best;
    }

    Raise raise;
    bool touching = false;
    Point finger;
    int32_t heldLoaded = 0;
};

}  // namespace fakes
