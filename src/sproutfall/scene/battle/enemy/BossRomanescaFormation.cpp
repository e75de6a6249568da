/*
 * Gives the formations their enumeration type definition; their order is counted on elsewhere.
 */
#include "sproutfall/scene/battle/enemy/BossRomanescaFormation.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(BossRomanescaFormation, "sproutfall.scene.battle.enemy.BossRomanescaFormation");

}  // namespace sproutfall::scene::battle::enemy
