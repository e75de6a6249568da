/*
 * Starts a bomb or shot in a fixed order and leaves the rest to its kind. The constructor queues
 * run, which fetches the generator, builds the clip and sets the status last, so initializeStatus
 * comes when both are in place. The steps a kind has to supply throw here.
 */
#include "sproutfall/scene/battle/enemy/SubEnemy.h"

#include <stdexcept>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy {

namespace {
[[noreturn]] void inherit() { throw std::runtime_error("継承してください"); }
}  // namespace

SubEnemy::SubEnemy() : sighterEffect(std::make_shared<effect::SighterEffect>()) {
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] {
        subEnemyViewOrder = nullptr;
        mersenne = nullptr;
    });
}

void SubEnemy::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    logicClip = createLogicClip();
    initializeStatus();
}

// Answers frame 1 until run has made the clip.
int32_t SubEnemy::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

void SubEnemy::update() { inherit(); }
bool SubEnemy::isRemove() { inherit(); }
bool SubEnemy::isHitValid(const std::shared_ptr<attack::AttackArea>&) { inherit(); }
void SubEnemy::initializeStatus() { inherit(); }
std::shared_ptr<clipweave::LogicClip> SubEnemy::createLogicClip() { inherit(); }
bool SubEnemy::calcDamage(const std::shared_ptr<attack::AttackArea>&) { inherit(); }

}  // namespace sproutfall::scene::battle::enemy
