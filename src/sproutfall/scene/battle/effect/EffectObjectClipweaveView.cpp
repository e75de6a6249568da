#include "sproutfall/scene/battle/effect/EffectObjectClipweaveView.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

EffectObjectClipweaveView::EffectObjectClipweaveView(platform::gpu::SpritePtr effectLayer_,
                                                     std::shared_ptr<EffectPeek> peek_,
                                                     std::shared_ptr<EffectObject> effectObject_,
                                                     std::shared_ptr<enemy::HitAreaObjectView> enemy_)
    : effectLayer(std::move(effectLayer_)),
      peek(std::move(peek_)),
      effectObject(std::move(effectObject_)),
      enemy(std::move(enemy_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The effect holds the view order that holds this view: let go of it once gone.
    gear.releaseTask([this] {
        peek = nullptr;
        effectObject = nullptr;
        enemy = nullptr;
    });
}

std::string EffectObjectClipweaveView::displayKeyOf(const EffectObject& effect) {
    if (effect.effectKind) {
        switch (*effect.effectKind) {
            case DirectionEffectKind::Bow: return Resolver::Bow;
            case DirectionEffectKind::SlowExplosion:
            case DirectionEffectKind::SlowAllExplosion: return Resolver::EffectSlowExplosion;
            case DirectionEffectKind::AllExplosionBomb: return Resolver::EffectAllBomb;
            case DirectionEffectKind::FlashLight: return Resolver::EffectFlashLight;
            case DirectionEffectKind::BgPart:
            case DirectionEffectKind::Dilapidated: return Resolver::EffectEtc;
            default: break;
        }
    }
    return effect.isEffectLayer() == EffectLayerKind::Rifle ? Resolver::RifleEffect : Resolver::DirectionEffect;
}

bool EffectObjectClipweaveView::isPooled(const EffectObject& effect) {
    return displayKeyOf(effect) == Resolver::DirectionEffect;
}

bool EffectObjectClipweaveView::isArrow() const { return effectObject->effectKind == DirectionEffectKind::Bow; }

platform::gpu::SpritePtr EffectObjectClipweaveView::arrowLayer() const {
    return isArrow() && enemy ? enemy->bowLayer : nullptr;
}

void EffectObjectClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;
    const EffectObject& e = *effectObject;
    const std::string key = displayKeyOf(e);
    const bool pooled = isPooled(e);
    if (pooled) {
        directionEffectDisplay = builder->getObjectAs<Container>(key);
    } else {
        directionEffectDisplay = std::dynamic_pointer_cast<Container>(builder->create(key));
        if (!directionEffectDisplay) throw std::runtime_error("the display of " + key + " is not a container");
    }
    auto display = directionEffectDisplay;
    // A picture from the pool goes back to it, a fresh one is destroyed. An arrow's picture may
    // already be gone with the arrow layer of its target's view: then there is nothing to hand back.
    gear.disposeTask(
        [builder, key, pooled, display] {
            if (display->isDisposed()) return;
            if (pooled)
                builder->releaseObject(key, display);
            else
                display->removeFromParent(true);
        },
        LATTIX_POS);

    // A pooled picture keeps its last user's placement: everything is set afresh.
    display->setVisible(true);
    const auto kind = e.effectKind;
    if (kind == DirectionEffectKind::RifleLine) {
        // Along its length only, never mirrored.
        display->setScaleX(e.size / 400);
        display->setScaleY(1);
    } else if (kind == DirectionEffectKind::Bow) {
        display->setScale(1);
    } else if (kind == DirectionEffectKind::Dilapidated) {
        display->setScaleX(e.size / 100 * e.displayReverse);
        display->setScaleY(e.size / 100);
    } else {
        // Mirrored across the effect's direction.
        display->setScaleX(e.size / 100);
        display->setScaleY(e.size / 100 * e.displayReverse);
    }
    display->setRotation(e.angle);
    if (auto arrows = arrowLayer()) {
        arrows->addChild(display);
    } else {
        effectLayer->addChild(display);
    }
    display->setPosition(e.point.x, e.point.y);
}

void EffectObjectClipweaveView::draw() {
    if (!directionEffectDisplay || !effectObject || directionEffectDisplay->isDisposed()) return;
    const EffectObject& e = *effectObject;
    const auto& display = directionEffectDisplay;
    if (auto arrows = arrowLayer()) {
        // At the hit mark in the target's own coordinates, while the target's view is up; the
        // arrow keeps its first frame and its start rotation.
        const auto* container = arrows->parent();
        if (!container) return;
        display->setPosition(e.point.x - container->x(), e.point.y - container->y());
        return;
    }
    display->setPosition(e.point.x, e.point.y + e.z);
    display->setRotation(e.angle);
    display->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::effect
