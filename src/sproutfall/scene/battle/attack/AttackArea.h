#pragma once
// The hit volume and the hit rules of one live attack: the bullet or explosion that owns it moves
// it to its own point, the hit resolution asks it whether a target's hit circle touches it and
// spends its penetration on the targets it damages, the battle spends its life once a frame, and
// a struck target reads its flags and asks it for the knock-back. It draws nothing and knows no
// targets.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "platform/geom/Point.h"
#include "sproutfall/ds/PolarCoordinate.h"
#include "sproutfall/scene/battle/attack/AttackDisplayKind.h"
#include "sproutfall/scene/battle/attack/AttackShapeLine.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"

namespace sproutfall::scene::battle::attack {

class AttackArea : public lattix::util::Object {
public:
    // A budget: a whole number, or unlimited when absent.
    using Budget = std::optional<int32_t>;

    // `shape` is an AttackShape value; a line's angle becomes the rifle line's angle.
    AttackArea(const lattix::util::EnumValue& shape_, AttackDisplayKind::Index attackDisplayKind_,
               const lattix::util::EnumValue& hitSeKind_, double knockBackPower_, int32_t bindPower_,
               double knockBackAngleRevisionRate_, double backRevisionRate_, Budget penetrateCount_, Budget lifeCount_,
               bool canBombPoint_, bool antiStick_, bool penetrationExplosion_);

    void move(const platform::geom::Point& to) { point = to; }
    // Whether the target's hit circle touches the attack. A line that is touched also records
    // where (rifleLinePoint, hitEffectPoint); a miss changes nothing.
    bool hitTest(const enemy::HitArea& area);
    // Where the attack may reach, worked out once for the attack where it stands: mayHit is false
    // where hitTest would surely be false (the whole test of a circle, the box of a line). It
    // changes nothing, so the attack pass asks it of every target before the target's consent.
    struct Reach {
        bool circle;
        // A circle's centre and radius; a line's box and width.
        double x, y, r;
        double left, right, top, bottom, width;
        bool mayHit(const enemy::HitArea& area) const {
            const platform::geom::Point& h = area.point;
            if (circle) {
                const double s = r + area.r;
                if (!(y - s < h.y && h.y < y + s && x - s < h.x && h.x < x + s)) return false;
                const double dx = x - h.x, dy = y - h.y;
                return dx * dx + dy * dy < s * s;
            }
            const double reach = area.r + width;
            return left - reach < h.x && h.x < right + reach && top - reach < h.y && h.y < bottom + reach;
        }
    };
    Reach reach() const;
    bool isCircle() const { return circle_; }
    bool isRestPenetrateCount() const { return !penetrateCount || *penetrateCount > 0; }
    bool isRestLifeCount() const { return !lifeCount || *lifeCount > 0; }
    // A limited budget goes down by one, an unlimited one stays unlimited.
    void penetrateCountDecrement();
    virtual void lifeCountDecrement();
    // Direction and length of the knock-back of a struck target.
    ds::PolarCoordinate calcKnockBackAngle(const enemy::HitArea& area) const;
    // The pull of a direction toward straight up the field (-pi/2) by backRevisionRate: rate 1
    // always knocks straight up, rate 0 keeps the direction.
    double calcBackRevisionRate(double angle) const;
    // The vector of a polar coordinate.
    static platform::geom::Point calcPolarCoordinate(const ds::PolarCoordinate& polar);

    std::string toString() const override;

    lattix::util::EnumValue shape;
    AttackDisplayKind::Index attackDisplayKind;
    // The sound a struck enemy or boss asks for; None for silent hits.
    lattix::util::EnumValue hitSeKind;
    double knockBackPower;
    // A struck enemy keeps the larger of its own stun count and this.
    int32_t bindPower;
    // Lines only: how far the knock-back turns toward the side of the line the target is on.
    double knockBackAngleRevisionRate;
    // 0 to 1: how strongly the knock-back is pulled toward straight up the field.
    double backRevisionRate;
    // Targets this attack may still damage.
    Budget penetrateCount;
    // Spent once a frame by the battle.
    Budget lifeCount;
    // May strike bombs and shots, which refuse any other attack.
    bool canBombPoint;
    // May strike an enemy standing at the defence line, which refuses any other attack.
    bool antiStick;
    // Marks every bomb or shot it touches as struck by a penetrating blast.
    bool penetrationExplosion;
    // The circle's centre or the line's head.
    platform::geom::Point point;
    double rifleLineAngle = 0;
    // The foot point on the line of the last line test that struck; (480, 800) until one does.
    platform::geom::Point rifleLinePoint = {480, 800};
    // From the last struck target's centre to that foot point; (0, 0) for a circle.
    platform::geom::Point hitEffectPoint;

private:
    bool circleHitTest(const enemy::HitArea& area) const;
    bool lineHitTest(const enemy::HitArea& area);
    // How far the point lies off the line through the head, signed.
    double signedOffset(const platform::geom::Point& at) const;
    platform::geom::Point footPoint(const platform::geom::Point& at) const;

    // The shape's argument, read once.
    bool circle_;
    double circleR_ = 0;
    std::shared_ptr<const AttackShapeLine> line_;
};

}  // namespace sproutfall::scene::battle::attack
