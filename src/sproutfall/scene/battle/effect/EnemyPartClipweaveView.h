#pragma once
// The picture of a body part in flight: the part's picture at its height above the ground, turned
// by its spin, and its shadow on the ground, smaller and fainter the higher the part flies. A
// plain object: the battle view makes it with its display builder, stamps its two displays into
// the ground when the part lands and then ends it with dispose().
#include <memory>
#include <string>

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace platform::random {
class MersenneTwister;
}
namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::effect {

class EnemyPart;
class EnemyPartPeek;

class EnemyPartClipweaveView {
public:
    static constexpr const char* SHADOW_KEY = Resolver::Shadow;

    EnemyPartClipweaveView(platform::gpu::SpritePtr enemyShadowLayer_, platform::gpu::SpritePtr shadowLayer_,
                           platform::gpu::SpritePtr flyingPartsLayer_, std::shared_ptr<EnemyPartPeek> peek_,
                           std::shared_ptr<EnemyPart> part_,
                           std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_,
                           std::shared_ptr<platform::random::MersenneTwister> mersenne_);

    void draw();
    // Gives both displays back to their pools; a second call does nothing.
    void dispose();

    // The texture-name prefix of a kind's part pictures; the picture number follows it.
    static std::string partsPrefix(enemy::EnemyClassKind::Index kind);

    platform::gpu::SpritePtr enemyShadowLayer;
    platform::gpu::SpritePtr shadowLayer;
    platform::gpu::SpritePtr flyingPartsLayer;
    std::shared_ptr<EnemyPartPeek> peek;
    std::shared_ptr<EnemyPart> part;
    double partSize;
    enemy::EnemyClassKind::Index enemyClassKind;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    // Kept for the battle's generator, but never drawn from: the part chose its picture itself.
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    std::string key;
    platform::gpu::ImagePtr partsDisplay;
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
};

}  // namespace sproutfall::scene::battle::effect
