#include "sproutfall/scene/battle/effect/CutinAnime.h"

#include <stdexcept>

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::effect {

using enemy::EnemyClassKind;
using util::SeKind;

CutinAnime::CutinAnime(EnemyClassKind::Index kind_) : kind(kind_) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] {
        battleScene = nullptr;
        viewOrder = nullptr;
    });
}

void CutinAnime::run() {
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);

    // Each kind's clip lasts allFrame frames; its cues fall where the clip strikes.
    const auto cue = [this](int32_t frame, SeKind::Index se) {
        animeSeFrame.push_back(frame);
        animeSe.push_back(SeKind::of(se));
    };
    switch (kind) {
        case EnemyClassKind::Tomato:
            allFrame = 61;
            cue(2, SeKind::LancerHitNormal);
            cue(20, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Pumpkin:
            allFrame = 76;
            cue(4, SeKind::LancerHitNormal);
            cue(26, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Pepper:
            allFrame = 101;
            cue(1, SeKind::LancerHitNormal);
            cue(23, SeKind::LancerHitNormal);
            cue(53, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Onion:
            allFrame = 101;
            cue(1, SeKind::LancerHitNormal);
            cue(24, SeKind::LancerHitNormal);
            cue(47, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Bean:
            allFrame = 91;
            cue(2, SeKind::LancerHitNormal);
            cue(32, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Bamboo:
            allFrame = 86;
            cue(2, SeKind::LancerHitNormal);
            cue(27, SeKind::LancerHitSkillEcho);
            break;
        case EnemyClassKind::Romanesca:
            allFrame = 121;
            cue(2, SeKind::LancerHitNormal);
            cue(28, SeKind::LancerHitNormal);
            cue(58, SeKind::LancerHitSkillEcho);
            break;
        default: throw std::runtime_error("ここに来るはずのないenum " + EnemyClassKind::of(kind).name());
    }
    // Closes the list; nowFrame never comes down to it.
    cue(0, SeKind::None);
}

void CutinAnime::update() {
    // Removing this object lets go of what it absorbed, and the rest of this update still runs:
    // keep hold of this object and of the sound manager until the update is done.
    auto self = sharedAs<CutinAnime>();
    auto scene = battleScene;
    auto sound = scene->soundManager;

    if (allFrame <= nowFrame) scene->removeCutinAnime(self);
    if (animeSeNumber < animeSeFrame.size() && nowFrame == animeSeFrame[animeSeNumber]) {
        sound->seRequest(animeSe[animeSeNumber]);
        ++animeSeNumber;
    }
    ++nowFrame;
}

void CutinAnime::forceDelete() {
    auto self = sharedAs<CutinAnime>();
    auto scene = battleScene;
    scene->removeCutinAnime(self);
}

}  // namespace sproutfall::scene::battle::effect
