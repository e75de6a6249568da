#pragma once
// The base of the battle's short-lived pictures with a logic side (hit and direction effects,
// captions, debris, tap bursts). Not built yet: an effect that never ends and registers no view.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/EffectPeek.h"

namespace sproutfall::scene::battle::enemy {
class HitAreaObject;
}

namespace sproutfall::scene::battle::effect {

class EffectObject : public Entity, public EffectPeek {
public:
    const platform::geom::Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override { return 1; }
    virtual void update() {}
    virtual void setEffectPoint(const platform::geom::Point& p) { point = p; }
    // Ends the effect at once; its owner drops it at the end of the frame.
    virtual void midstreamRemove() { flagFallGround = true; }

    // Set when its life is over or it was ended: the owner removes it.
    bool flagFallGround = false;
    // A held effect's offset from its holder's hit centre.
    platform::geom::Point differencePoint;
    // The object it is held on, if any: the battle view draws a held arrow inside that object's view.
    std::weak_ptr<enemy::HitAreaObject> holdHitAreaObject;
};

}  // namespace sproutfall::scene::battle::effect
