/*
 * Leaves the drop to AppearanceFall: started on entry, asked once per update, and followed by
 * GetDown when it reports the landing.
 */
#include "sproutfall/scene/battle/enemy/_EnemyBean/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

Appearance::Appearance(EnemyBean& owner) { fall.start(owner); }

void Appearance::execute(EnemyBean& owner) {
    if (fall.landed(owner)) owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
