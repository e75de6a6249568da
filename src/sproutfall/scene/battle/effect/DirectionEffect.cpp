/*
 * Starts the battle's one-shot effects from a fixed table of settings per kind. The constructor
 * records kind, place and angle; the base's run() then calls createLogicClip(), draws the mirror
 * sign and calls effectStatusSwitch(), which fills in life and size, selects the clip's section
 * and adds the effect to the view order under its layer. The matching removal is queued there as a
 * dispose task. After that the base's update() counts the life down.
 */
#include "sproutfall/scene/battle/effect/DirectionEffect.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::effect {

using platform::geom::Point;

namespace {

// What one kind plays: its clip and section, its size in percent, its life, how far out along
// its angle it stands and whether it draws a spin.
struct KindStatus {
    const char* key;
    const char* section;
    // Percent, so FlashLight's 6000 is drawn at 60 times the picture's own size.
    double size;
    // In updates: RifleHit's 7 raises the removal flag on its seventh update.
    int32_t life;
    double offset;
    bool spin;
};

// None for the kinds that load otherwise (the shot's line) or never start as a direction effect.
const KindStatus* statusOf(DirectionEffectKind::Index kind) {
    // Both slow explosions use the same clip and section and differ only in size.
    static const KindStatus slowExplosion{Resolver::EffectSlowExplosion, "slowExplosion", 250, 38, 0, true};
    static const KindStatus slowAllExplosion{Resolver::EffectSlowExplosion, "slowExplosion", 200, 38, 0, true};
    static const KindStatus allBomb{Resolver::EffectAllBomb, "allBomb", 100, 25, 0, true};
    static const KindStatus flashLight{Resolver::EffectFlashLight, "flashLight", 6000, 24, 0, false};
    static const KindStatus dilapidated{Resolver::EffectEtc, "dilapidated", 100, 3000, 0, false};
    static const KindStatus rifleHit{Resolver::DirectionEffect, "rifleHit", 50, 7, 0, true};
    static const KindStatus rifleHitBomb{Resolver::DirectionEffect, "rifleHitBomb", 50, 11, 0, true};
    static const KindStatus rifle{Resolver::RifleEffect, "rifle", 100, 8, 60, false};
    static const KindStatus bow{Resolver::Bow, "bow", 50, 100, 0, false};
    static const KindStatus rifleGraze{Resolver::DirectionEffect, "rifleGraze", 100, 17, 0, false};
    switch (kind) {
        case DirectionEffectKind::SlowExplosion: return &slowExplosion;
        case DirectionEffectKind::SlowAllExplosion: return &slowAllExplosion;
        case DirectionEffectKind::AllExplosionBomb: return &allBomb;
        case DirectionEffectKind::FlashLight: return &flashLight;
        case DirectionEffectKind::Dilapidated: return &dilapidated;
        case DirectionEffectKind::RifleHit: return &rifleHit;
        case DirectionEffectKind::RifleHitBomb: return &rifleHitBomb;
        case DirectionEffectKind::Rifle: return &rifle;
        case DirectionEffectKind::Bow: return &bow;
        case DirectionEffectKind::RifleGraze: return &rifleGraze;
        default: return nullptr;
    }
}

[[noreturn]] void refuseKind(DirectionEffectKind::Index kind) {
    // The range check comes first so that a value outside the enumeration is reported as a number
    // and not looked up by name.
    const bool known = int(kind) >= 0 && int(kind) < DirectionEffectKind::COUNT;
    throw std::runtime_error("ここに来るはずのないenum " +
                             (known ? DirectionEffectKind::of(kind).name() : std::to_string(int(kind))));
}

}  // namespace

DirectionEffect::DirectionEffect(DirectionEffectKind::Index kind, const Point& at, double angle_, bool held,
                                 const Point& offset) {
    effectKind = kind;
    // Held and free effects use the arguments differently: update() drifts differencePoint for the
    // former and point for the latter, so the place to drift goes into the matching field.
    if (held) {
        differencePoint = at;
        point = offset;
    } else {
        point = at;
    }
    angle = angle_;
    holdHitPoint = held;
    degreeAngle = angle_ * 180 / std::numbers::pi;
}

void DirectionEffect::statusLoad(const std::string& section, double speed, double size_, int32_t life, double offset,
                                 bool spin) {
    anime = section;
    size = size_;
    lifeCount = life;
    if (speed != 0) animusPoint = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Pushes the point out along the angle: Rifle's 60 at angle 0 adds 60 to x and nothing to y.
    if (offset != 0) {
        point.x += std::cos(angle) * offset;
        point.y += std::sin(angle) * offset;
    }
    // Follows the start's mirror draw; the pictures turn by the angle, not by this.
    if (spin) degreeAngle = mersenne->nextReal() * 360;
    // Needs logicClip, which run() assigns before it calls effectStatusSwitch().
    logicClip->playhead.gotoSection(section);
}

// The size here is a length, which the view divides by 400 for its horizontal scale: 800 gives 2,
// and a target 360 units from the start gives 360 + 40 = 400, so 1.
void DirectionEffect::rifleLineEffectLoad() {
    lifeCount = 12;
    // Copied before point is overwritten with the line's start, since the length is measured
    // between the two.
    const Point target = point;
    const Point& from = util::BattleConstant::PLAYER_POINT;
    point = {from.x + std::cos(angle) * 60, from.y + std::sin(angle) * 60};
    // (480, 800) is the line point of a shot that struck nothing: the line runs the field's height.
    if (target.x == 480 && target.y == 800)
        size = 800;
    else
        size = std::hypot(target.x - point.x, target.y - point.y) + 40;
    logicClip->playhead.gotoSection("rifleLine");
}

std::shared_ptr<clipweave::LogicClip> DirectionEffect::createLogicClip() {
    const DirectionEffectKind::Index kind = *effectKind;
    // The table is asked last, as RifleLine and BgPart have no entry in it.
    const char* key = kind == DirectionEffectKind::RifleLine ? Resolver::RifleEffect
                      : kind == DirectionEffectKind::BgPart  ? Resolver::EffectEtc
                      : statusOf(kind)                       ? statusOf(kind)->key
                                                             : nullptr;
    if (!key) refuseKind(kind);
    directionEffectLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(key);
    return directionEffectLogicClip;
}

void DirectionEffect::effectStatusSwitch() {
    const DirectionEffectKind::Index kind = *effectKind;
    if (kind == DirectionEffectKind::RifleLine) {
        rifleLineEffectLoad();
    } else if (const KindStatus* s = statusOf(kind)) {
        statusLoad(s->section, 0, s->size, s->life, s->offset, s->spin);
    } else {
        refuseKind(kind);
    }

    auto self = sharedAs<DirectionEffect>();
    // The tasks capture this copy, so removal does not depend on the viewOrder field.
    auto order = viewOrder;
    // Dispose tasks run before the release tasks let go of the view order.
    switch (isEffectLayer()) {
        case EffectLayerKind::Event:
            order->addEventEffect(self, self);
            // The task gets its shared pointer only when it runs; capturing self would make the
            // effect's own gear keep it alive.
            gear.disposeTask([this, order] { order->removeEventEffect(sharedAs<DirectionEffect>()); }, LATTIX_POS);
            break;
        case EffectLayerKind::Rifle:
            order->addRifleEffect(self, self);
            gear.disposeTask([this, order] { order->removeRifleEffect(sharedAs<DirectionEffect>()); }, LATTIX_POS);
            break;
        default:
            order->addEffect(self, self);
            gear.disposeTask([this, order] { order->removeEffect(sharedAs<DirectionEffect>()); }, LATTIX_POS);
            break;
    }
}

}  // namespace sproutfall::scene::battle::effect
