/*
 * Fills the setup once from the bean, so the bean's later changes do not reach it.
 */
#include "sproutfall/scene/battle/enemy/MiniBeanSetup.h"

#include <numbers>

#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

// With enemyScale 2 xDifference is 90; angleDifference is 5 degrees, about 0.087 radians.
MiniBeanSetup::MiniBeanSetup(const Enemy& bean)
    : point{bean.point.x, bean.point.y + 1},
      z(bean.hitPoint.y),
      xDifference(45 * bean.enemyScale),
      angle(bean.basicAngle),
      angleDifference(5 * std::numbers::pi / 180),
      displayReverse(bean.displayReverse),
      enemyBeanSteatKind(bean.state) {}

}  // namespace sproutfall::scene::battle::enemy
