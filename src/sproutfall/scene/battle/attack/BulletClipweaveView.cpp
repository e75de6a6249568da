#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"

#include "sproutfall/clipweave/Section.h"
#include "sproutfall/clipweave/SectionKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"

namespace sproutfall::scene::battle::attack {

using clipweave::display::Animation;
using clipweave::display::ExtendedGpuOperator;

BulletClipweaveView::BulletClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BulletViewPeek> peek_,
                                         std::shared_ptr<BulletSetup> setup_)
    : layer(std::move(layer_)), peek(std::move(peek_)), setup(std::move(setup_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] {
        gpuOperator = nullptr;
        peek = nullptr;
    });
}

void BulletClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    if (setup->displayKind == BulletDisplayKind::Laser) return;
    auto builder = gpuOperator;
    const bool grenade = setup->displayKind == BulletDisplayKind::StunGrenade;
    const char* key = grenade ? GRENADE_KEY : ARROW_KEY;
    bulletDisplay = builder->getObjectAs<Animation>(key);
    auto picture = bulletDisplay;
    gear.disposeTask([builder, key, picture] { builder->releaseObject(key, picture); }, LATTIX_POS);
    bulletDisplay->setVisible(true);
    bulletDisplay->setScale(1);
    bulletDisplay->setRotation(grenade ? 0 : setup->angle);
    if (grenade) {
        clipweave::util::SectionList spin = {
            std::make_shared<clipweave::Section>("spin", clipweave::SectionKind::loop(), 1, GRENADE_LAST_FRAME)};
        playhead.emplace(std::move(spin));
    }
    bulletDisplay->draw(1);
    layer->addChild(bulletDisplay);
    draw();
}

void BulletClipweaveView::draw() {
    if (!bulletDisplay) return;
    const auto& at = peek->getPoint();
    bulletDisplay->setPosition(at.x, at.y);
    if (playhead) {
        playhead->advanceFrame();
        bulletDisplay->draw(playhead->currentFrame);
    }
}

}  // namespace sproutfall::scene::battle::attack
