#pragma once
// The onion's shot: lobbed from the onion's hands towards the village on an angle that leans in
// from the sides of the field, along a height curve worked out when it starts (rising for the
// first third of the flight, then falling ever faster to the ground on its landing update).
#include <cstdint>
#include <memory>
#include <vector>

#include "sproutfall/scene/battle/enemy/ShotSubEnemy.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;

class EnemyShot : public ShotSubEnemy {
public:
    // Leaves the shooter at its creation point's x offset and height, with 0.7 of its radius.
    explicit EnemyShot(const std::shared_ptr<Enemy>& shooter);

    // One draw for the angle; the flight's length and height curve.
    void initializeStatus() override;
    // From where it starts on its angle: its velocity, the updates to its landing and the
    // height for each of them.
    void calcFlight();
    void calcStateNormal() override;

    // The height for each flight update.
    std::vector<double> landingCountZ;
    // Flight updates left before it lands.
    int32_t landingCount = 0;
    // Flight updates done.
    int32_t frameCount = 0;
};

}  // namespace sproutfall::scene::battle::enemy
