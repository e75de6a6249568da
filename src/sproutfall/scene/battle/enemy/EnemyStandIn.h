#pragma once
// Stands in for the walking kinds that are not built yet. Not built yet: it lands at once where it
// is planned and stands there playing its own timeline; a body hit knocks it back; its bomb is
// never readied, so it cannot be killed; knocked onto the defence line it throws as a tomato does.
#include <memory>
#include <string>

#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyStandIn : public Enemy {
public:
    EnemyStandIn(const std::shared_ptr<stage::EnemyPlan>& plan, std::string key_, std::string lastKey_);

    void startAiState() override;
    void resetDamage() override;
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void commandWall() override {}
    void commandThrow() override;
    void commandNormal() override {}
    void commandDead() override {}
    void commandDamage() override {}
    std::string commandChangeAnime(const std::string& section) override { return section; }
    void commandBombConfirmation() override {}
    void commandAgger() override {}
    void calcGravity() override {}

    // The kind's timeline, and the one of its last enemy.
    std::string key;
    std::string lastKey;
};

}  // namespace sproutfall::scene::battle::enemy
