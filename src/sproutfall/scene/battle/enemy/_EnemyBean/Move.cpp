/*
 * Does all its work on entry, after AngleChange has settled the heading; the updates that follow
 * do nothing here.
 */
#include "sproutfall/scene/battle/enemy/_EnemyBean/Move.h"

#include "sproutfall/scene/battle/enemy/EnemyBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

Move::Move(EnemyBean& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.calcAnimusPoint();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
