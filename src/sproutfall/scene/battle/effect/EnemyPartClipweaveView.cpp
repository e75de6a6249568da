#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"

#include <stdexcept>

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Animation;
using enemy::EnemyClassKind;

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
      key(partsPrefix(enemyClassKind) + "1") {
    const double scale = partSize * 2 / 100;
    partsDisplay = gpuOperator->getImage(key);
    partsDisplay->setVisible(true);
    partsDisplay->setScale(scale);
    flyingPartsLayer->addChild(partsDisplay);
    shadowDisplay = gpuOperator->getObjectAs<Animation>(SHADOW_KEY);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(scale);
    shadowLayer->addChild(shadowDisplay);
    // Placed at once: a part can land before it is first drawn.
    draw();
}

std::string EnemyPartClipweaveView::partsPrefix(EnemyClassKind::Index kind) {
    switch (kind) {
        case EnemyClassKind::Tomato: return "EnemyTomatoParts\\texture\\Parts000";
        case EnemyClassKind::Pumpkin: return "EnemyPumpkinParts\\texture\\Parts000";
        case EnemyClassKind::Pepper: return "EnemyPepperParts\\texture\\Parts000";
        case EnemyClassKind::Onion: return "EnemyOnionParts\\texture\\Parts000";
        case EnemyClassKind::Bean:
        case EnemyClassKind::MiniBean: return "EnemyMiniBeanParts\\texture\\Parts000";
        case EnemyClassKind::Nasu: return "EnemyNasuParts\\texture\\Parts000";
        case EnemyClassKind::Bamboo: return "EnemyBambooParts\\texture\\Parts000";
        case EnemyClassKind::Romanesca: return "BossRomanescaParts\\texture\\Parts000";
        case EnemyClassKind::Paprika: return "EnemyPaprikaParts\\texture\\Parts000";
        default: throw std::runtime_error("未設定 " + EnemyClassKind::of(kind).name());
    }
}

void EnemyPartClipweaveView::draw() {
    if (!partsDisplay) return;
    const EnemyPart& p = *part;
    partsDisplay->setPosition(p.point.x, p.point.y + p.z + 20);
    partsDisplay->setRotation(p.rotation);
    shadowDisplay->setPosition(p.point.x, p.point.y);
    shadowDisplay->draw(enemy::EnemyClipweaveView::shadowFrame(p.z));
}

void EnemyPartClipweaveView::dispose() {
    if (!partsDisplay) return;
    gpuOperator->releaseImage(key, partsDisplay);
    gpuOperator->releaseObject(SHADOW_KEY, shadowDisplay);
    partsDisplay = nullptr;
    shadowDisplay = nullptr;
    peek = nullptr;
    part = nullptr;
}

}  // namespace sproutfall::scene::battle::effect
