#pragma once
// An enemy cut-in on the classic layer over the whole battle: its kind's clip, placed at the
// layer's origin and standing on the frame the cut-in has reached.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/classic/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle::effect {

class CutinAnime;
class CutinAnimePeek;

class CutinAnimeView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(CutinAnimeView)
public:
    CutinAnimeView(platform::gpu::SpritePtr layer_, std::shared_ptr<CutinAnimePeek> peek_,
                   std::shared_ptr<CutinAnime> cutin_);

    // The clip class of a kind's cut-in; throws for a kind that has none.
    static std::string clipClassOf(enemy::EnemyClassKind::Index kind);

    void run();
    void draw();

    std::string toString() const override { return "[object CutinAnimeView]"; }

    platform::geom::Point point{0, 0};
    std::shared_ptr<CutinAnimePeek> peek;
    platform::classic::MovieClipPtr mc;
    enemy::EnemyClassKind::Index kind;
    platform::gpu::SpritePtr layer;
    std::shared_ptr<CutinAnime> cutin;
};

}  // namespace sproutfall::scene::battle::effect
