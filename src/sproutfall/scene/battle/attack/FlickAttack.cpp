/*
 * Recognises the flick that throws a grenade. A press near the player starts a hold, update() lets
 * a slow hold lapse, and a release that is long enough and in the permitted direction yields an
 * active result with its angle. Recognising a flick does not spend a grenade: the count drops only
 * in decrementFlickAttack(), and at zero presses and releases are ignored.
 */
#include "sproutfall/scene/battle/attack/FlickAttack.h"

#include <cmath>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/scene/battle/attack/FlickResult.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::attack {

using lattix::core::GearDispatcherKind;
using util::BattleConstant;

LATTIX_GEAR_META_TABLE(FlickAttack, lattix::core::GearHolderImpl,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &FlickAttack::run))

FlickAttack::FlickAttack(bool grenadeEnabled)
    : state(FlickState::of(FlickState::Wait)), flickAttackPossession(grenadeEnabled ? 1 : 0) {}

void FlickAttack::run() { iconPoint = {BattleConstant::PLAYER_POINT.x + 20, BattleConstant::PLAYER_POINT.y + 20}; }

// Height above the player is ignored, so a press 50 above it counts as if level with it and only
// the sideways distance matters. Distance below is scaled by START_AREA_DOWN_RATE before the
// radius test.
void FlickAttack::mouseDown_handler(const platform::geom::Point& point) {
    if (flickAttackPossession <= 0) return;
    const double dx = point.x - BattleConstant::PLAYER_POINT.x;
    double dy = point.y - BattleConstant::PLAYER_POINT.y;
    dy = dy > 0 ? dy * START_AREA_DOWN_RATE : 0;
    if (dx * dx + dy * dy < START_AREA_R2) state = FlickState::hold(point.x, point.y);
}

lattix::util::EnumValue FlickAttack::mouseUp_handler(const platform::geom::Point& point) {
    const auto none = FlickResult::of(FlickResult::None);
    if (flickAttackPossession <= 0 || state.index() != FlickState::Hold) return none;
    // Read before flickInitialize(), which replaces the state that holds the start point.
    const platform::geom::Point from = FlickState::pointOf(state);
    // A release always ends the hold.
    flickInitialize();
    const double dx = point.x - from.x;
    const double dy = point.y - from.y;
    if (dx * dx + dy * dy < FLICK_LENGTH2) return none;
    // Since y grows downwards, a flick straight up has dx 0 and a negative dy, which gives -pi/2.
    const double a = std::atan2(dy, dx);
    if (a < FLICK_ANGLE_MARGEN_MIN || a > FLICK_ANGLE_MARGEN_MAX) return none;
    if (point.y > BattleConstant::PLAYER_POINT.y + MOUSE_UP_MIN_Y) return none;
    return FlickResult::active(a);
}

void FlickAttack::update() {
    if (state.index() != FlickState::Hold) return;
    // The hold survives DOWN_COUNT_MAX updates and is dropped on the next one.
    if (++downCount > DOWN_COUNT_MAX) flickInitialize();
}

void FlickAttack::decrementFlickAttack() {
    --flickAttackPossession;
    // The icon is hidden through flickAttackViewOrder, which must be set before the last grenade
    // is spent.
    if (flickAttackPossession <= 0) flickAttackViewOrder->callGrenadeIconVisible(false);
}

// Clears the count along with the state, so the next hold gets its full time.
void FlickAttack::flickInitialize() {
    state = FlickState::of(FlickState::Wait);
    downCount = 0;
}

}  // namespace sproutfall::scene::battle::attack
