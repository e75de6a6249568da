#pragma once
// The bomb every walking enemy carries, its weak point. It rides on its carrier's bomb marker; a
// rifle hit kills the carrier and sets it off 8 frames later, a blast 2 frames later, and its own
// blast can strike further bombs. While the carrier has stamina it is armour and only records the
// hits for the carrier. Thrown at the defence line it flies at the village: landing loses the
// battle, being shot down pays the Countercharge bonus and blows it up at 1.5 times its radius.
// The last enemy's bomb clears the screen 25 frames after its hit; the bean's never explodes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/enemy/EnemyBombAnimeKind.h"
#include "sproutfall/scene/battle/enemy/EnemyBombStateKind.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyBombLogicClip/EnemyBombLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;

class EnemyBomb : public SubEnemy {
public:
    // Updates from a hit to the blast: after a blast, after a rifle hit, and for the last
    // enemy's bomb.
    static constexpr int32_t INITIATION_CIRCLE_COUNT_MAX = 2;
    static constexpr int32_t INITIATION_LINE_COUNT_MAX = 8;
    static constexpr int32_t INITIATION_ALL_COUNT_MAX = 25;

    // Copies what it needs of its carrier, which has started.
    explicit EnemyBomb(const std::shared_ptr<Enemy>& carrier);

    // The flight is drawn here, long before any throw: one draw when the bomb is made.
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void update() override;
    bool isRemove() override;
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // Every hit counts for the combo, armour hits and shot-down bombs included.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;

    // From the carrier at the end of each of its updates; a thrown bomb flies on its own.
    void bombMarkerTransmission(const platform::geom::Point& at, double sortY, double r, int32_t stamina);
    void bombHitEffectKindTransmission(HitEffectKind::Index effectKind) { hitEffectKind = effectKind; }
    // The carrier is on the field: the bomb can be hit from now on.
    void changeFlagReady() { flagReady = true; }
    // The bean's split: its bomb goes without a blast.
    void changeRemove() { state = EnemyBombStateKind::Remove; }
    void removeHitAttackAreaList() { hitAttackAreaList.clear(); }
    // The carrier's throw from the defence line: from its ground y, at its height plus the bomb
    // marker's, so that it is drawn where it was carried.
    void changeBombThrow(double y, double height);
    void changeAnime(EnemyBombAnimeKind::Index animeKind);
    bool checkValidStatus() const;
    void calcLineDamage(const std::shared_ptr<attack::AttackArea>& area);
    void calcCircleDamage();
    void calcStateInitiation();
    void calcStateThrow();

    EnemyBombStateKind::Index state = EnemyBombStateKind::Normal;
    int32_t initiationCount = 0;
    // Every attack that hit it since the carrier last looked; kept alive here after the attack
    // itself has gone.
    std::vector<std::shared_ptr<attack::AttackArea>> hitAttackAreaList;
    bool flagReady = false;
    double explosionR;
    int32_t enemyStamina;
    EnemyClassKind::Index enemyKind;
    std::shared_ptr<_EnemyBombLogicClip::EnemyBombLogicClip> enemyBomblogicClip;
    // The rifle's knock-back at the bomb, for the carrier's death flight.
    platform::geom::Point bulletAnimusPoint;
    // Follows the last enemy's bomb while it counts down.
    std::shared_ptr<effect::DirectionEffect> allExplosionEffect;
    // The last enemy's bomb, which clears the screen.
    bool allExplosion;
};

}  // namespace sproutfall::scene::battle::enemy
