/*
 * Runs a shot's life from flight through break-up to removal. While Normal, each update calls the
 * derived class's flight step; a hit or a landing switches to Corpse, whose countdown ends in
 * Remove. Only a landing also sets off the explosion event and the game over.
 */
#include "sproutfall/scene/battle/enemy/ShotSubEnemy.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::enemy {

using util::BattleConstant;

std::shared_ptr<clipweave::LogicClip> ShotSubEnemy::createLogicClip() {
    enemyShotLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyShot);
    return enemyShotLogicClip;
}

void ShotSubEnemy::initializeShot() {
    kind = SubEnemyClassKind::Shot;
    state = EnemyShotStateKind::Normal;
    hitEffectKind = HitEffectKind::Armor;
    landingY = BattleConstant::PLAYER_POINT.y + 170;
    corpseCount = CORPSE_COUNT;
}

void ShotSubEnemy::update() {
    if (state == EnemyShotStateKind::Normal)
        calcStateNormal();
    else if (state == EnemyShotStateKind::Corpse)
        calcStateCorpse();
    // Runs in each state, so the break-up section keeps playing during the countdown.
    logicClip->playhead.advanceFrame();
}

bool ShotSubEnemy::isHitValid(const std::shared_ptr<attack::AttackArea>& area) {
    // A shot past the player's y by more than its own radius can't be hit: with hitR 20, 20 past
    // still counts, 21 does not.
    return checkValidStatus() && area->canBombPoint && point.y + z <= BattleConstant::PLAYER_POINT.y + hitR;
}

bool ShotSubEnemy::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    callHitEffect(*area);
    state = EnemyShotStateKind::Corpse;
    changeAnime(EnemyShotAnimeKind::Corpse);
    // A broken shot is no kill for the combo.
    return false;
}

void ShotSubEnemy::calcStateCorpse() {
    --corpseCount;
    // With a count of 3, the third Corpse update sets Remove.
    if (corpseCount <= 0) state = EnemyShotStateKind::Remove;
}

void ShotSubEnemy::landing() {
    state = EnemyShotStateKind::Corpse;
    changeAnime(EnemyShotAnimeKind::Corpse);
    battleScene->aggerExplosionEvent(point);
    battleScene->callGameOver(system::GameOverKind::GameOver);
}

void ShotSubEnemy::changeAnime(EnemyShotAnimeKind::Index animeKind) {
    const std::string& section = EnemyShotAnimeKind::sectionName(animeKind);
    // Asking for the running section again does not restart it.
    if (section == isAnime) return;
    isAnime = section;
    subEnemyViewOrder->callSubEnemyAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

}  // namespace sproutfall::scene::battle::enemy
