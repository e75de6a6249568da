/*
 * Holds the onion still, requests one shot partway through and, when the attack is over, goes to
 * AngleChange if manual or else to Wait.
 */
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Attack.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

Attack::Attack(EnemyOnion& owner) {
    // Both changeAnime calls here pass Wait, so this field is what differs between wind-up and
    // shot; it is set before each call.
    owner.enemyOnionAnimeKind = EnemyOnionAnimeKind::AttackWait;
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    owner.animusPoint = {0, 0};
}

void Attack::execute(EnemyOnion& owner) {
    ++count;
    // Tested for equality, so the sound and the shot come once per attack, while the count runs on
    // to ATTACK_LENGTH.
    if (count == EnemyOnion::ATTACK_TIME) {
        owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::ShootFireball));
        // The battle makes the shot from the onion later in this frame.
        owner.createInstans = EnemyCreateInstance::EnemyShotArc;
        owner.enemyOnionAnimeKind = EnemyOnionAnimeKind::Attack;
        owner.changeAnime(EnemyAnimeKind::Wait, false);
    }
    if (count < EnemyOnion::ATTACK_LENGTH) return;
    if (owner.manualType)
        owner.setAiState<AngleChange>();
    else
        owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
