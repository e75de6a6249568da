#pragma once
// What the onion's arcing shot and the boss's straight shot share: their states, their clip, the
// hits that break them up (no combo, nothing set off) and the seven updates they take to go.
// Each kind gives its own flight; a flight that reaches the village loses the battle.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/enemy/EnemyShotAnimeKind.h"
#include "sproutfall/scene/battle/enemy/EnemyShotStateKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyShotLogicClip/EnemyShotLogicClip.h"

namespace sproutfall::scene::battle::enemy {

class ShotSubEnemy : public SubEnemy {
public:
    // Updates a broken or landed shot shows its end.
    static constexpr int32_t CORPSE_COUNT = 7;

    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void update() override;
    bool isRemove() override { return state == EnemyShotStateKind::Remove; }
    bool isHitValid(const std::shared_ptr<attack::AttackArea>& area) override;
    // A hit breaks the shot up; it never counts for the combo.
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override;

    bool checkValidStatus() const { return state == EnemyShotStateKind::Normal; }
    void changeAnime(EnemyShotAnimeKind::Index animeKind);
    // The flight of one update.
    virtual void calcStateNormal() = 0;
    void calcStateCorpse();
    // At the village: the defence-line blast where it came down, and the battle is lost.
    void landing();

    EnemyShotStateKind::Index state = EnemyShotStateKind::Normal;
    // The y at which a shot comes down at the village: 170 below the player's line.
    double landingY = 0;
    std::shared_ptr<_EnemyShotLogicClip::EnemyShotLogicClip> enemyShotLogicClip;
    int32_t corpseCount = CORPSE_COUNT;

protected:
    // Kind, state, hit-effect kind and the end's count, as every shot starts.
    void initializeShot();
};

}  // namespace sproutfall::scene::battle::enemy
