#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

namespace sproutfall::scene::battle::enemy {

void EnemyNururi::nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list) {
    Enemy& self = *enemy;
    // On the ground: the height is left out.
    const double x = self.point.x + self.hitPoint.x;
    const double y = self.point.y + self.hitPoint.y;
    // Read in place: this walks every slot for every knocked-back enemy, each frame.
    for (const auto& slot : list.vector) {
        const Enemy* other = slot.get();
        if (!other || other == &self) continue;
        const double r = self.hitR + other->hitR;
        const double ex = other->point.x + other->hitPoint.x;
        const double ey = other->point.y + other->hitPoint.y;
        if (!(y - r < ey && ey < y + r && x - r < ex && ex < x + r)) continue;
        if ((x - ex) * (x - ex) + (y - ey) * (y - ey) < r * r) self.calcIsNururi();
    }
}

}  // namespace sproutfall::scene::battle::enemy
