/*
 * Supplies the definition that goes with the enum's declaration, under its full dotted name.
 */
#include "sproutfall/scene/battle/stage/BossRomanescaSelectFormation.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(BossRomanescaSelectFormation, "sproutfall.scene.battle.stage.BossRomanescaSelectFormation");

}  // namespace sproutfall::scene::battle::stage
