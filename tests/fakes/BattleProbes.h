/*
 * Subclasses of the battle's own classes whose overrides put a note in place of the base's work,
 * so a probe named "b1" leaves "b1.move" where a real bullet would move. ProbeMark carries the
 * name and the way to the list, and methods that are not overridden still run the real code. Where
 * the frame asks a question, such as whether to remove an entity, the probe answers from a public
 * field or with a fixed value, and a test steers the frame by setting those fields. The two
 * classes at the end do without ProbeMark and keep plain counters.
 */
#pragma once
// Battle entities and systems for logic tests that write each call the battle frame makes on them
// into the recording view's list, so that one list shows the frame's order.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fakes/RecordingBattleView.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/battle/system/Combo.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/battle/system/TimeCount.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"

namespace fakes {

// What every probe shares: its name and the list it writes to.
struct ProbeMark {
    // Not owned: the recording view has to outlive the probes that write to it. It has no default
    // and is used unchecked, so a probe needs a real view from the start.
    RecordingBattleView* view;
    // The text before the first dot of a note. Two probes of the same name cannot be told apart in
    // the list, and a part made by a probe adds its own suffix, as in "b1.area".
    std::string name;
    // Const, so that const methods can note their calls too.
    void mark(const std::string& call) const { view->note(name + "." + call); }
};

// Makes a new plan on each call, so probes never share one. The kind is the only thing that
// differs between them.
inline std::shared_ptr<battle::stage::EnemyPlan> plan(battle::enemy::EnemyClassKind::Index kind) {
    return std::make_shared<battle::stage::EnemyPlan>(kind, 1, 200, 150, 200, 150, false);
}

// Built on a circle of radius 0 with its numbers at zero and its options empty or off, since only
// the call on it matters.
class ProbeAttackArea : public battle::attack::AttackArea, public ProbeMark {
public:
    ProbeAttackArea(RecordingBattleView* v, std::string n)
        : AttackArea(battle::attack::AttackShape::circle(0), battle::attack::AttackDisplayKind::NormalExplosion,
                     sproutfall::util::SeKind::of(sproutfall::util::SeKind::None), 0, 0, 0, 0, std::nullopt,
                     std::nullopt, false, false, false),
          ProbeMark{v, std::move(n)} {}
    // The base's countdown is not called, so the area's life does not run down through this call,
    // however many frames pass.
    void lifeCountDecrement() override { mark("lifeCountDecrement"); }
};

class ProbeBullet : public battle::attack::Bullet, public ProbeMark {
public:
    // The name is copied into the mark, not moved, because the handler below still needs it. The
    // area is replaced only when the gear runs its handlers; until then the bullet does not hold a
    // probe area. The handler keeps a plain pointer to this bullet.
    ProbeBullet(RecordingBattleView* recorder, std::string n) : Bullet(arrow(), {0, 0}, 0), ProbeMark{recorder, n} {
        // After the bullet's own set-up, which makes its area.
        gear.runHandlerList().add(
            [this, recorder, n] { attackArea = std::make_shared<ProbeAttackArea>(recorder, n + ".area"); }, LATTIX_POS);
    }
    // A look without a muzzle flash, so that the probe queues no effect.
    static std::shared_ptr<battle::attack::BulletSetup> arrow() {
        auto setup = std::make_shared<battle::attack::BulletSetup>();
        setup->displayKind = battle::attack::BulletDisplayKind::Arrow;
        return setup;
    }
    void move() override { mark("move"); }
    void checkHitRemove() override { mark("checkHitRemove"); }
    // Notes the question before answering it, so the list shows that the frame asked even when the
    // answer is no.
    bool needRemove() override {
        mark("needRemove");
        return removeNow;
    }
    void disappearProgress() override { mark("disappearProgress"); }
    std::string toString() const override { return name; }
    // Set by a test to have the bullet answer yes from the next question on; it stays set until
    // the test clears it.
    bool removeNow = false;
};

class ProbeExplosion : public battle::attack::Explosion, public ProbeMark {
public:
    // Copies the name for the same reason as ProbeBullet, and swaps its area in at the same
    // moment.
    ProbeExplosion(RecordingBattleView* v, std::string n)
        : Explosion(std::make_shared<battle::attack::ExplosionSetup>(), {0, 0}), ProbeMark{v, n} {
        // After the explosion's own set-up, which makes its area.
        gear.runHandlerList().add([this, v, n] { attackArea = std::make_shared<ProbeAttackArea>(v, n + ".area"); },
                                  LATTIX_POS);
    }
    void move() override { mark("move"); }
    void checkHitRemove() override { mark("checkHitRemove"); }
    void disappearProgress() override { mark("disappearProgress"); }
    // Unlike ProbeBullet it has no switch: the answer is always no, and only the asking is
    // recorded.
    bool needRemove() override {
        mark("needRemove");
        return false;
    }
    std::string toString() const override { return name; }
};

class ProbeEnemy : public battle::enemy::Enemy, public ProbeMark {
public:
    ProbeEnemy(RecordingBattleView* v, std::string n)
        : Enemy(plan(battle::enemy::EnemyClassKind::Tomato)), ProbeMark{v, std::move(n)} {}
    // Left empty, so the status fields keep the values that construction gave them. A test that
    // depends on one has to set it itself.
    void initializeStatus() override {}
    // The tomato's timeline, for its markers.
    std::shared_ptr<sproutfall::clipweave::LogicClip> createLogicClip() override {
        // Reads the clip through the feedback container, which therefore has to be in place before
        // this is called.
        return feedbackContainer->getLogicClipVo()->getLogicClip(sproutfall::Resolver::EnemyTomato);
    }
    // Starts no behaviour: the enemy stays in the state it had, and the list shows only that the
    // start was asked for.
    void startAiState() override { mark("startAiState"); }
    void update() override {
        mark("update");
        // Runs after the mark, so whatever the hook notes comes after this enemy's own "update".
        // It lets a test change the battle in the middle of a frame.
        if (onUpdate) onUpdate();
    }
    void checkThisRemove() override { mark("checkThisRemove"); }
    std::string toString() const override { return name; }
    std::function<void()> onUpdate;
};

class ProbeSighter : public battle::effect::SighterEffect, public ProbeMark {
public:
    ProbeSighter(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    // Writes its arguments into the note, unlike most updates here, so that a test can check the
    // place and radius handed over and not just the call.
    void update(const platform::geom::Point& at, double radius) override {
        mark("update(" + RecordingBattleView::pointText(at) + ", " + lattix::util::realToText(radius) + ")");
    }
    std::string toString() const override { return name; }
};

class ProbeSubEnemy : public battle::enemy::SubEnemy, public ProbeMark {
public:
    // Puts a probe in the sighter's place at construction, with no handler to wait for. A
    // sub-enemy "s1" then has its sighter's calls listed as "s1.sighter.update(...)".
    ProbeSubEnemy(RecordingBattleView* v, std::string n) : ProbeMark{v, n} {
        sighterEffect = std::make_shared<ProbeSighter>(v, n + ".sighter");
    }
    void initializeStatus() override {}
    std::shared_ptr<sproutfall::clipweave::LogicClip> createLogicClip() override {
        return feedbackContainer->getLogicClipVo()->getLogicClip(sproutfall::Resolver::SubEnemy);
    }
    void update() override { mark("update"); }
    // Answers without a note, unlike ProbeBullet's needRemove, so the list does not show when or
    // how often the frame asks.
    bool isRemove() override { return removeNow; }
    // Out of every attack's reach.
    bool isHitValid(const std::shared_ptr<battle::attack::AttackArea>&) override { return false; }
    std::string toString() const override { return name; }
    bool removeNow = false;
};

class ProbeBoss : public battle::enemy::Boss, public ProbeMark {
public:
    ProbeBoss(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void initializeStatus() override {}
    std::shared_ptr<sproutfall::clipweave::LogicClip> createLogicClip() override {
        // Like the other clip getters here, it needs the feedback container to be set first.
        return feedbackContainer->getLogicClipVo()->getLogicClip(sproutfall::Resolver::BossRomanesca);
    }
    void update() override { mark("update"); }
    void formationStop() override { mark("formationStop"); }
    void checkThisRemove() override { mark("checkThisRemove"); }
    std::string toString() const override { return name; }
};

class ProbeBlock : public battle::enemy::EnemyBlock, public ProbeMark {
public:
    ProbeBlock(RecordingBattleView* v, std::string n)
        : EnemyBlock(plan(battle::enemy::EnemyClassKind::Bamboo)), ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
    // This check and the two retire checks below write different names, so the list tells which of
    // them the frame chose, the plain retire or the endless one.
    void checkThisCorpse() override { mark("checkThisCorpse"); }
    void checkThisRetire() override { mark("checkThisRetire"); }
    void checkThisRetireEndless() override { mark("checkThisRetireEndless"); }
    std::string toString() const override { return name; }
};

class ProbeEffect : public battle::effect::EffectObject, public ProbeMark {
public:
    ProbeEffect(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {
        // The "start" note comes when the gear runs its handlers, not at construction. An effect
        // that was built but never started thus leaves no "start" in the list.
        gear.runHandlerList().add([this] { mark("start"); }, LATTIX_POS);
    }
    // Empty and without a note; the start is seen through the handler above.
    void run() override {}
    void update() override { mark("update"); }
    std::string toString() const override { return name; }
};

class ProbePart : public battle::effect::EnemyPart, public ProbeMark {
public:
    ProbePart(RecordingBattleView* v, std::string n)
        : EnemyPart({}, {}, {}, 0, 0, 0, battle::enemy::EnemyClassKind::Tomato), ProbeMark{v, std::move(n)} {}
    void move() override { mark("move"); }
    std::string toString() const override { return name; }
};

class ProbeBlood : public battle::effect::EnemyBlood, public ProbeMark {
public:
    ProbeBlood(RecordingBattleView* v, std::string n)
        : EnemyBlood(0, {}, {}, battle::enemy::EnemyClassKind::Tomato), ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
    std::string toString() const override { return name; }
};

class ProbeSpawner : public battle::stage::EnemyCreate, public ProbeMark {
public:
    ProbeSpawner(RecordingBattleView* v, std::string n)
        : EnemyCreate(sproutfall::scene::stageSelect::SelectStage::of(
              sproutfall::scene::stageSelect::SelectStage::Stage1Scene)),
          ProbeMark{v, std::move(n)} {}
    // Skips the base's own set-up, so the plans handed out come from the test alone.
    void run() override {}
    // The count is part of the note: with 3 passed in, the list reads "progressCreateCount(3)"
    // after the spawner's name.
    void progressCreateCount(int32_t screenEnemy) override {
        mark("progressCreateCount(" + std::to_string(screenEnemy) + ")");
    }
    // Hands over the waiting plans once. With two plans set, the first call returns a list of two
    // and the next call returns null, unless the test has filled the field again.
    const PlanList* nowCountEnemy() override {
        mark("nowCountEnemy");
        if (plans.empty()) return nullptr;
        // The result is a pointer, so the plans move into a member that outlives the call. It
        // stays good until the next call that has plans to hand out, and refilling the other list
        // meanwhile does not touch it.
        next = std::move(plans);
        // A moved-from list is not guaranteed to be empty; clearing it makes sure that the same
        // plans are not handed out twice.
        plans.clear();
        return &next;
    }
    void bossRomanescaEnemyCreate(battle::stage::BossRomanescaSelectFormation::Index formation) override {
        mark("bossRomanescaEnemyCreate(" + battle::stage::BossRomanescaSelectFormation::of(formation).name() + ")");
    }
    bool thisFormationFlag() override {
        mark("thisFormationFlag");
        return formationFinished;
    }
    std::string toString() const override { return name; }
    // Handed out on the next frame, then forgotten.
    PlanList plans;
    // The answer to thisFormationFlag; it stays false, a formation still under way, until a test
    // sets it.
    bool formationFinished = false;

private:
    PlanList next;
};

class ProbeLineOfFire : public battle::attack::LineOfFire, public ProbeMark {
public:
    ProbeLineOfFire(RecordingBattleView* v, std::string n) : LineOfFire(nullptr, true), ProbeMark{v, std::move(n)} {}
    // Notes only the game-over kind. The point and the two flags are dropped, and the base does
    // not run, so the aim does not follow them.
    void update(const platform::geom::Point&, bool, battle::system::GameOverKind::Index kind, bool) override {
        mark("update(" + battle::system::GameOverKind::of(kind).name() + ")");
    }
    // No reload begins; only the request for one is seen.
    void reloadStart() override { mark("reloadStart"); }
};

class ProbeShotButton : public battle::ui::ShotButton, public ProbeMark {
public:
    ProbeShotButton(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void update(const platform::geom::Point&, bool, bool) override { mark("update"); }
};

class ProbePlayer : public battle::effect::Player, public ProbeMark {
public:
    ProbePlayer(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void update(bool, double, bool, bool) override { mark("update"); }
};

class ProbeFlick : public battle::attack::FlickAttack, public ProbeMark {
public:
    ProbeFlick(RecordingBattleView* v, std::string n) : FlickAttack(false), ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
};

class ProbeBossGauge : public battle::ui::BossGauge, public ProbeMark {
public:
    ProbeBossGauge(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
};

class ProbeTower : public battle::tower::Tower, public ProbeMark {
public:
    // The slot goes on to the real tower, so a test can fill several posts with probes. Each gets
    // a new village status of its own.
    ProbeTower(RecordingBattleView* v, std::string n, int32_t slot_)
        : Tower(battle::tower::TowerKind::LightBowgun, slot_,
                std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>()),
          ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
};

class ProbeCombo : public battle::system::Combo, public ProbeMark {
public:
    ProbeCombo(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void comboTimeUpdate() override { mark("comboTimeUpdate"); }
};

class ProbeGameScore : public battle::system::GameScore, public ProbeMark {
public:
    ProbeGameScore(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void update() override {
        mark("update");
        // Counts as well as notes, so the number of updates can be checked without searching the
        // list.
        ++updates;
    }
    // Works out no score: the list shows only which kind of ending the battle passed in.
    void calcStageClearScore(battle::system::GameOverKind::Index kind) override {
        mark("calcStageClearScore(" + battle::system::GameOverKind::of(kind).name() + ")");
    }
    int updates = 0;
};

class ProbeTimeCount : public battle::system::TimeCount, public ProbeMark {
public:
    ProbeTimeCount(RecordingBattleView* v, std::string n) : ProbeMark{v, std::move(n)} {}
    void update() override { mark("update"); }
};

// A cut-in that goes on until the test ends it.
class StuckCutin : public battle::effect::CutinAnime {
public:
    StuckCutin() : CutinAnime(battle::enemy::EnemyClassKind::Tomato) {}
    // Does not call the base, so the cut-in cannot progress towards its end through its updates.
    // It writes nothing to the list either; the counter is the only trace.
    void update() override { ++updates; }
    int updates = 0;
};

// The challenge list as the battle sees it; counts the goal checks.
class CountingChallengeList : public sproutfall::scene::challenge::date::ChallengeListPeek2 {
public:
    void setTrue(const lattix::util::EnumValue&, const lattix::util::EnumValue&) override {}
    void setNumber(const lattix::util::EnumValue&, int32_t) override {}
    // Setters are ignored and reads give fixed answers, 0 here and null below, so nothing the
    // battle stores in this list can be read back.
    int32_t getNumber(const lattix::util::EnumValue&) const override { return 0; }
    std::shared_ptr<sproutfall::scene::challenge::date::ChallengeListDate> get(
        const lattix::util::EnumValue&) override {
        return nullptr;
    }
    void battleSceneChallengeListUpdate() override {
        // The view is optional here, unlike in ProbeMark: without one the check is still counted
        // but leaves no note.
        if (view) view->note("challenges.battleSceneChallengeListUpdate");
        ++updates;
    }
    RecordingBattleView* view = nullptr;
    int updates = 0;
};

}  // namespace fakes
