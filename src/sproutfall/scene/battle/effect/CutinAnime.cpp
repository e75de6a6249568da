#include "sproutfall/scene/battle/effect/CutinAnime.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace sproutfall::scene::battle::effect {

CutinAnime::CutinAnime(enemy::EnemyClassKind::Index kind_) : kind(kind_) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] { battleScene = nullptr; });
}

void CutinAnime::update() { forceDelete(); }

void CutinAnime::forceDelete() { battleScene->removeCutinAnime(sharedAs<CutinAnime>()); }

}  // namespace sproutfall::scene::battle::effect
