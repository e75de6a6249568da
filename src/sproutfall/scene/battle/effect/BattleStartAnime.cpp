#include "sproutfall/scene/battle/effect/BattleStartAnime.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace sproutfall::scene::battle::effect {

BattleStartAnime::BattleStartAnime() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] { battleScene = nullptr; });
}

void BattleStartAnime::update(bool touched) {
    if (--lifeCount <= 0 || touched) battleScene->removeStartAnime(sharedAs<BattleStartAnime>());
}

}  // namespace sproutfall::scene::battle::effect
