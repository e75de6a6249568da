/*
 * Keeps what an attack's targets share: the start step, the counting of kills and the hit effects.
 * A hit's place and angle must be stored by getHitEffectData before callHitEffect, which picks an
 * effect from the attack's look and the target's hitEffectKind. Held effects go both to the battle
 * and into effectObjectList, where calcEffectHoldPoint carries them along with the target until
 * they end or calcEffectRemove clears them. The list's count has to match its filled slots, so
 * each path that empties a slot also lowers it.
 */
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"

#include <stdexcept>

#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle::enemy {

using attack::AttackDisplayKind;
using challenge::date::ChallengeNumberKind2;
using effect::DirectionEffectKind;
using platform::geom::Point;

HitAreaObject::HitAreaObject() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { runHitAreaObject(); }, LATTIX_POS);
    // The battle holds its targets and a held effect may outlive its target's slot: let go of
    // what this target fetched, and of its held effects, once it has left the battle.
    gear.releaseTask([this] {
        feedbackContainer = nullptr;
        battleScene = nullptr;
        for (auto& slot : effectObjectList.vector) slot.reset();
        effectObjectList.count = 0;
    });
}

// The methods below use battleScene without a null check, so this step has to run before hits or
// kills are handled.
void HitAreaObject::runHitAreaObject() {
    feedbackContainer = gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    effectObjectList = context::LoopVector<effect::EffectObject>(EFFECT_OBJECT_MAX_NUM);
}

// Not pure virtual, so a kind that forgets to override it still compiles and throws at the first
// hit test; calcDamage works the same way.
bool HitAreaObject::isHitValid(const std::shared_ptr<attack::AttackArea>&) {
    throw std::runtime_error("継承してください");
}

bool HitAreaObject::calcDamage(const std::shared_ptr<attack::AttackArea>&) {
    throw std::runtime_error("継承してください");
}

void HitAreaObject::getHitEffectData(const attack::AttackArea& area) {
    hitEffectPoint = area.hitEffectPoint;
    // A circle has no line angle, so after one hitEffectAngle still holds the last line attack's
    // value.
    if (!area.isCircle()) hitEffectAngle = area.rifleLineAngle;
}

void HitAreaObject::enemyDeadNumberCalc(EnemyClassKind::Index kind) {
    ChallengeNumberKind2::Index counter;
    switch (kind) {
        case EnemyClassKind::Tomato: counter = ChallengeNumberKind2::TotalTomatoHunt; break;
        case EnemyClassKind::Pumpkin: counter = ChallengeNumberKind2::TotalPumpkinHunt; break;
        case EnemyClassKind::Pepper: counter = ChallengeNumberKind2::TotalPepperHunt; break;
        case EnemyClassKind::Onion: counter = ChallengeNumberKind2::TotalOnionHunt; break;
        case EnemyClassKind::MiniBean: counter = ChallengeNumberKind2::TotalBeanHunt; break;
        case EnemyClassKind::Nasu: counter = ChallengeNumberKind2::TotalNasuHunt; break;
        case EnemyClassKind::Bamboo: counter = ChallengeNumberKind2::TotalBambooHunt; break;
        // A kind without a counter throws here, before the challenge list or the score has been
        // touched.
        default: throw std::runtime_error("ここにくるはずのないenum" + EnemyClassKind::of(kind).name());
    }
    battleScene->challengeListPeek->setNumber(ChallengeNumberKind2::of(counter), 1);
    // Outside endless mode a kill ends here, with only its challenge counter passed on.
    if (!battleScene->endlessMode) return;
    battleScene->endlessStageScoreAppearance(battleScene->gameScore->getEndlessEnemyScore(kind));
    battleScene->endlessStageNowHuntAppearance();
    // The challenge list keeps the greater of its record and this.
    const bool first =
        stageSelect::SelectStage::indexOf(battleScene->selectStage) == stageSelect::SelectStage::StageEndless;
    // This passes the run's hunt count so far, not 1 as for the kind's counter above: the tenth
    // kill hands over 10. StageEndless has its own record, and the other endless stages share the
    // second one.
    battleScene->challengeListPeek->setNumber(ChallengeNumberKind2::of(first ? ChallengeNumberKind2::EndlessStageHunt
                                                                             : ChallengeNumberKind2::EndlessStageHunt2),
                                              battleScene->endlessStageNowHunt);
}

void HitAreaObject::callHitEffect(const attack::AttackArea& area) {
    // Grenades and blasts leave nothing on any target.
    const auto look = area.attackDisplayKind;
    if (look != AttackDisplayKind::Laser && look != AttackDisplayKind::Arrow) return;
    const bool laser = look == AttackDisplayKind::Laser;
    switch (hitEffectKind) {
        case HitEffectKind::Enemy:
        case HitEffectKind::Block:
        case HitEffectKind::Boss:
            // These three kinds show both looks, and the effect stays on the target.
            callDirectionEffect(laser ? DirectionEffectKind::RifleGraze : DirectionEffectKind::Bow, true);
            return;
        case HitEffectKind::Bomb:
            // An arrow leaves no effect on a bomb or on armour; only a laser does, and it is not
            // held.
            if (laser) callDirectionEffect(DirectionEffectKind::RifleHitBomb, false);
            return;
        case HitEffectKind::Armor:
            if (laser) callDirectionEffect(DirectionEffectKind::RifleHit, false);
            return;
    }
}

void HitAreaObject::callDirectionEffect(DirectionEffectKind::Index kind, bool hold) {
    // A held effect needs the stored offset from the centre, a free one an absolute place. With
    // point (100, 200), hitPoint (0, -30) and z -10, the free effect goes to (100, 160).
    if (!hold) hitEffectPoint = getHitAreaPoint();
    auto effect = std::make_shared<effect::DirectionEffect>(kind, hitEffectPoint, hitEffectAngle, hold, hitPoint);
    battleScene->effectObjectKeep(effect);
    if (!hold) return;
    effect->getHitAreaObject(sharedAs<HitAreaObject>());
    effectObjectList.set(effect);
}

void HitAreaObject::calcEffectRemove() {
    for (auto& slot : effectObjectList.vector) {
        if (!slot) continue;
        // The slot is emptied and the count lowered before the effect is told to end, so the list
        // is already consistent during that call; the local pointer keeps the effect alive until
        // it returns.
        std::shared_ptr<effect::EffectObject> held = std::move(slot);
        --effectObjectList.count;
        held->midstreamRemove();
    }
}

void HitAreaObject::calcEffectHoldPoint() {
    if (effectObjectList.count == 0) return;
    const Point centre = getHitAreaPoint();
    for (auto& slot : effectObjectList.vector) {
        if (!slot) continue;
        // An effect that has ended is only let go of here, without midstreamRemove, and is not
        // moved any more.
        if (slot->flagFallGround) {
            slot.reset();
            --effectObjectList.count;
            continue;
        }
        // The offset stays fixed while the centre moves: centre (100, 160) and offset (5, -3) give
        // (105, 157), and (115, 157) once the target has moved 10 to the right.
        slot->setEffectPoint({centre.x + slot->differencePoint.x, centre.y + slot->differencePoint.y});
    }
}

}  // namespace sproutfall::scene::battle::enemy
