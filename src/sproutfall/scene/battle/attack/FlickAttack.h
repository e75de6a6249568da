#pragma once
// The once-per-battle stun grenade's gesture: a press on or near the player, or in the band of
// the field above it, then within 90 updates a release at least 20 units away and upwards. It
// keeps the battle's stock of grenades and tells the grenade icon when none is left.
#include <cstdint>
#include <memory>
#include <numbers>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/EnumValue.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/attack/FlickAttackPeek.h"
#include "sproutfall/scene/battle/attack/FlickAttackViewOrder.h"
#include "sproutfall/scene/battle/attack/FlickState.h"

namespace sproutfall::scene::battle::attack {

class FlickAttack : public lattix::core::GearHolderImpl, public FlickAttackPeek {
    LATTIX_GEAR_META(FlickAttack)
public:
    // The start zone: closer than START_AREA_R to the player point, distances below the player
    // line counted START_AREA_DOWN_RATE times (so 40 deep), above it not at all.
    static const double START_AREA_R;
    static const double START_AREA_R2;
    static const double START_AREA_DOWN;
    static const double START_AREA_DOWN_RATE;
    // A flick is at least this long.
    static const double FLICK_LENGTH;
    static const double FLICK_LENGTH2;
    // A flick rises at least this many degrees from either horizontal.
    static const double FLICK_ANGLE_MARGEN_DEGREE;
    static const double FLICK_ANGLE_MARGEN_MIN;
    static const double FLICK_ANGLE_MARGEN_MAX;
    // A release ends at least this far above the player line (y grows downwards).
    static const double MOUSE_UP_MIN_Y;
    // A hold is dropped after this many updates.
    static constexpr int32_t DOWN_COUNT_MAX = 90;

    // One grenade for the battle when the upgrade is unlocked, none otherwise.
    explicit FlickAttack(bool grenadeEnabled);

    // Places the grenade icon beside the player.
    void run();
    void setViewOrder(std::shared_ptr<FlickAttackViewOrder> order) { flickAttackViewOrder = std::move(order); }
    // Every press, with its point: a press in the start zone begins (or begins again) a hold.
    void mouseDown_handler(const platform::geom::Point& point);
    // Every release, with the last touch point: a FlickResult, Active(angle) for a throw.
    lattix::util::EnumValue mouseUp_handler(const platform::geom::Point& point);
    // Once per battle update: counts a hold and drops it when it lasts too long.
    virtual void update();
    // After a throw: one grenade fewer; the icon hides when none is left.
    void decrementFlickAttack();
    void flickInitialize();

    std::string toString() const override { return "[object FlickAttack]"; }

    // A FlickState.
    lattix::util::EnumValue state;
    // Updates since the hold began; a new press during a hold does not start it again.
    int32_t downCount = 0;
    int32_t flickAttackPossession;
    platform::geom::Point iconPoint;
    std::shared_ptr<FlickAttackViewOrder> flickAttackViewOrder;
};

}  // namespace sproutfall::scene::battle::attack
