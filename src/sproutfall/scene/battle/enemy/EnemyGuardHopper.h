#pragma once
// What the paprika and the pepper share, all but their numbers, clips and kill accounting: they
// advance in hops of 30 frames, each followed by a wait of 30, at a heading drawn anew before
// every hop. While the guard is up their bomb is shielded; a rifle shot on it or a penetrating
// blast that touches it breaks the guard (parts fly, the enemy is knocked back and held), and
// from then on the bomb is an ordinary one. An ordinary blast on the guard only knocks them back.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AngleChange.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Appearance.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/GetDown.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Move.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Wait.h"

namespace sproutfall::scene::battle::enemy {

class EnemyGuardHopper : public Enemy {
public:
    // Radians: half the width of the heading's draw.
    static const double RANDOM_ANGLE_ROTATION;
    // The hop's start (vertical speed and height), the pull while a walking section plays and
    // otherwise, and the landing speed above which it bounces.
    static const double JUMP_SPEED;
    static const double JUMP_GRAVITY;
    static const double NORMAL_GRAVITY;
    static const double GRAVITY_BOUND;
    static constexpr int32_t MOVE_TIME = 30;
    static constexpr int32_t WAIT_TIME = 30;
    // The hold of a broken guard, worn off by the kind's antiBind per frame.
    static constexpr int32_t GUARD_BREAK_BIND = 800;

    explicit EnemyGuardHopper(const std::shared_ptr<stage::EnemyPlan>& plan);

    void startAiState() override;
    void resetDamage() override;
    void commandWall() override {}
    // The guard drops with the throw.
    void commandThrow() override;
    void commandNormal() override { changeAiState(); }
    void commandDead() override { animusZ = 0; }
    void commandDamage() override { animusZ = 0; }
    // While the guard is up, the guard's own sections stand in for five poses.
    std::string commandChangeAnime(const std::string& section) override;
    void commandBombConfirmation() override;
    void commandAgger() override { animusZ = 0; }
    void calcGravity() override;

    // Plays the section from its start, even when it is the one playing, with no guard mapping.
    void guardChangeAnime(const std::string& section);
    // Whether one of the five walking sections plays (the hop's lighter pull).
    bool calcGravityIsAnime() const;
    bool guardUp() const { return enemyStamina > 0; }

    void changeAiState() { aiState->execute(*this); }
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    _EnemyGuardHopper::AiState* aiState = nullptr;

private:
    AiStateSlots<_EnemyGuardHopper::AiState, _EnemyGuardHopper::Appearance, _EnemyGuardHopper::GetDown,
                 _EnemyGuardHopper::AngleChange, _EnemyGuardHopper::Move, _EnemyGuardHopper::Wait>
        aiStates;
};

}  // namespace sproutfall::scene::battle::enemy
