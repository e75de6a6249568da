/*
 * Puts a scarecrow's picture on the enemy layer and keeps it at the scarecrow's place. run makes a
 * holder sprite with a display of its own inside it and registers the removal of both; draw then
 * moves the display and sets its frame from the peek. run has to come first, as draw uses the
 * display without a check.
 */
#include "sproutfall/scene/battle/enemy/TutorialEnemyClipweaveView.h"

#include <algorithm>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyPeek.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Container;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TutorialEnemyClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TutorialEnemyClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &TutorialEnemyClipweaveView::run))

TutorialEnemyClipweaveView::TutorialEnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_,
                                                       platform::gpu::SpritePtr enemylayer_,
                                                       std::shared_ptr<TutorialEnemyPeek> peek_,
                                                       const std::shared_ptr<TutorialEnemy>& enemy_)
    : shadowLayer(std::move(shadowLayer_)), enemylayer(std::move(enemylayer_)), peek(std::move(peek_)), enemy(enemy_) {
    // Both peek and enemy are owning pointers, so both have to be dropped for the view to let go
    // of the scarecrow.
    gear.releaseTask([this] {
        peek = nullptr;
        enemy = nullptr;
        gpuOperator = nullptr;
    });
}

// One frame behind and never below 1: clip frames 1 and 2 both give 1, and 3 gives 2.
int32_t TutorialEnemyClipweaveView::displayFrame(int32_t clipFrame) { return std::max(clipFrame - 1, 1); }

void TutorialEnemyClipweaveView::run() {
    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemylayer->addChild(inner);
    // The task captures this copy, which keeps the holder alive until it is removed.
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyDisplay = std::dynamic_pointer_cast<Container>(gpuOperator->create(Resolver::EnemyKakashi));
    // The cast gives null for a display of another class; throwing here keeps draw from meeting a
    // null pointer.
    if (!enemyDisplay)
        throw std::runtime_error(std::string("the display of ") + Resolver::EnemyKakashi +
                                 " is not of the kind its view expects");
    inner->addChild(enemyDisplay);
    auto picture = enemyDisplay;
    gear.disposeTask([picture] { picture->removeFromParent(true); }, LATTIX_POS);
}

void TutorialEnemyClipweaveView::draw() {
    const TutorialEnemy& e = *enemy;
    enemyDisplay->setPosition(e.point.x, e.point.y + e.z);
    // The scarecrow is updated once before the first draw, so the first picture is its clip's
    // first frame.
    enemyDisplay->update(displayFrame(peek->getCurrentFrame()));
}

}  // namespace sproutfall::scene::battle::enemy
