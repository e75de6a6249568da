/*
 * Declares a view that is also the player's view order. The two sides meet through the clip: the
 * player advances it, and draw reads its frame through peek.
 */
#pragma once
// Draws the rifleman at his point, showing the frame his logic clip is on; his commands change
// nothing here.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/scene/battle/effect/PlayerViewOrder.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::effect {

class Player;
class PlayerPeek;

class PlayerClipweaveView : public lattix::core::GearHolderImpl, public PlayerViewOrder {
    LATTIX_GEAR_META(PlayerClipweaveView)
public:
    static constexpr const char* CLIP_KEY = Resolver::Player;

    PlayerClipweaveView(platform::gpu::SpritePtr layer, std::shared_ptr<PlayerPeek> peek_,
                        std::shared_ptr<Player> player_);

    // Must run before draw, which uses playerDisplay without a null check.
    void run();
    void draw();
    // Nothing to do, because the player moves his clip to the section himself and draw picks up
    // the resulting frame.
    void callPlayerAnime(const std::string&) override {}

    std::string toString() const override { return "[object PlayerClipweaveView]"; }

    platform::gpu::SpritePtr playerLayer;
    std::shared_ptr<PlayerPeek> peek;
    std::shared_ptr<Player> player;
    // Copied from the player at construction, so later changes to his scale do not reach this
    // view.
    double clipweaveScale;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> playerDisplay;
};

}  // namespace sproutfall::scene::battle::effect
