#pragma once
// The enemy cut-in on the classic layer over the battle. Not built yet: it keeps its cut-in and
// shows nothing; the clips come with the cut-ins.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::effect {

class CutinAnime;
class CutinAnimePeek;

class CutinAnimeView : public lattix::core::GearHolderImpl {
public:
    CutinAnimeView(platform::gpu::SpritePtr layer_, std::shared_ptr<CutinAnimePeek> peek_,
                   std::shared_ptr<CutinAnime> cutin_)
        : layer(std::move(layer_)), peek(std::move(peek_)), cutin(std::move(cutin_)) {}

    void draw() {}

    std::string toString() const override { return "[object CutinAnimeView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<CutinAnimePeek> peek;
    std::shared_ptr<CutinAnime> cutin;
};

}  // namespace sproutfall::scene::battle::effect
