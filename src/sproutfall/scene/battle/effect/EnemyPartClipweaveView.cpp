/*
 * Shows a flying part as two pooled displays, its picture and its shadow. The constructor takes
 * both from the gpu operator, adds them to their layers and places them; draw then follows the
 * part's point, height and spin. dispose hands both back and drops the part, after which draw does
 * nothing.
 */
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"

#include <stdexcept>

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Animation;
using enemy::EnemyClassKind;

// The part's run must have come first: it rescales partSize and draws pictureNumber, and both are
// read only once here. The key is built from enemyClassKind, so that field has to stay declared
// before it.
EnemyPartClipweaveView::EnemyPartClipweaveView(platform::gpu::SpritePtr enemyShadowLayer_,
                                               platform::gpu::SpritePtr shadowLayer_,
                                               platform::gpu::SpritePtr flyingPartsLayer_,
                                               std::shared_ptr<EnemyPartPeek> peek_, std::shared_ptr<EnemyPart> part_,
                                               std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_,
                                               std::shared_ptr<platform::random::MersenneTwister> mersenne_)
    : enemyShadowLayer(std::move(enemyShadowLayer_)),
      shadowLayer(std::move(shadowLayer_)),
      flyingPartsLayer(std::move(flyingPartsLayer_)),
      peek(std::move(peek_)),
      part(std::move(part_)),
      partSize(part->partSize),
      enemyClassKind(part->enemyClassKind),
      gpuOperator(std::move(gpuOperator_)),
      mersenne(std::move(mersenne_)),
      key(partsPrefix(enemyClassKind) + std::to_string(part->pictureNumber)) {
    // partSize counts as half the picture's width on a base of 100, so a partSize of 25 gives a
    // scale of 0.5. Picture and shadow share it.
    const double scale = partSize * 2 / 100;
    partsDisplay = gpuOperator->getImage(key);
    partsDisplay->setVisible(true);
    partsDisplay->setScale(scale);
    flyingPartsLayer->addChild(partsDisplay);
    shadowDisplay = gpuOperator->getObjectAs<Animation>(SHADOW_KEY);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(scale);
    shadowLayer->addChild(shadowDisplay);
    // Placed at once: a part made late in a frame can land and be stamped before it is first drawn.
    draw();
}

std::string EnemyPartClipweaveView::partsPrefix(EnemyClassKind::Index kind) {
    switch (kind) {
        case EnemyClassKind::Tomato: return Resolver::EnemyTomatoParts;
        case EnemyClassKind::Pumpkin: return Resolver::EnemyPumpkinParts;
        case EnemyClassKind::Pepper: return Resolver::EnemyPepperParts;
        case EnemyClassKind::Onion: return Resolver::EnemyOnionParts;
        // Both bean kinds share one set of part pictures.
        case EnemyClassKind::Bean:
        case EnemyClassKind::MiniBean: return Resolver::EnemyMiniBeanParts;
        case EnemyClassKind::Nasu: return Resolver::EnemyNasuParts;
        case EnemyClassKind::Bamboo: return Resolver::EnemyBambooParts;
        case EnemyClassKind::Romanesca: return Resolver::BossRomanescaParts;
        case EnemyClassKind::Paprika: return Resolver::EnemyPaprikaParts;
        // A kind without part pictures throws while the key is being built, before any display has
        // been taken from the operator.
        default: throw std::runtime_error("未設定 " + EnemyClassKind::of(kind).name());
    }
}

void EnemyPartClipweaveView::draw() {
    if (!partsDisplay) return;
    const EnemyPart& p = *part;
    // z is negative upwards, so adding it lifts the picture: a point y of 300 with z at -80 draws
    // at 240, the fixed 20 included. The shadow ignores z for its place and uses it only to choose
    // its frame.
    partsDisplay->setPosition(p.point.x, p.point.y + p.z + 20);
    partsDisplay->setRotation(p.rotation);
    shadowDisplay->setPosition(p.point.x, p.point.y);
    shadowDisplay->draw(enemy::EnemyClipweaveView::shadowFrame(p.z));
}

void EnemyPartClipweaveView::dispose() {
    if (!partsDisplay) return;
    // Each display goes back under the key it was fetched with, so key must not change during the
    // view's life.
    gpuOperator->releaseImage(key, partsDisplay);
    gpuOperator->releaseObject(SHADOW_KEY, shadowDisplay);
    partsDisplay = nullptr;
    shadowDisplay = nullptr;
    peek = nullptr;
    part = nullptr;
}

}  // namespace sproutfall::scene::battle::effect
