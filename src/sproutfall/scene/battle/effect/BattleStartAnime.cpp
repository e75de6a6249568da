#include "sproutfall/scene/battle/effect/BattleStartAnime.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::effect {

using stageSelect::SelectStage;
using util::SeKind;

BattleStartAnime::BattleStartAnime() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] {
        battleScene = nullptr;
        viewOrder = nullptr;
        feedbackContainer = nullptr;
    });
}

void BattleStartAnime::run() {
    feedbackContainer = gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::BattleStart);

    // Each cue at the updates its clip was drawn for: four grenades, the blast, the sweep.
    for (int32_t elapsed : {8, 23, 35, 48}) {
        animeSeCount.push_back(lifeCount - elapsed);
        animeSe.push_back(SeKind::of(SeKind::Grenade01));
    }
    animeSeCount.push_back(lifeCount - 71);
    animeSe.push_back(SeKind::of(SeKind::FirebreathHit));
    animeSeCount.push_back(lifeCount - 115);
    animeSe.push_back(SeKind::of(SeKind::FishFishSmall));
    animeSeCount.push_back(0);
    animeSe.push_back(SeKind::of(SeKind::None));
}

void BattleStartAnime::update(bool touched) {
    // Removing this object lets go of what it absorbed, and the rest of this update still runs:
    // keep hold of this object and of the sound manager until the update is done.
    auto self = sharedAs<BattleStartAnime>();
    auto scene = battleScene;
    auto sound = scene->soundManager;

    if (lifeCount <= 0 || touched) {
        const auto stage = SelectStage::indexOf(scene->selectStage);
        if (stage == SelectStage::Stage10Scene || stage == SelectStage::Stage20Scene ||
            stage == SelectStage::ExStage5Scene)
            sound->bgmRequest(SeKind::of(SeKind::BgmBoss));
        scene->removeStartAnime(self);
    }
    if (animeSeNumber < animeSeCount.size() && lifeCount == animeSeCount[animeSeNumber]) {
        sound->seRequest(animeSe[animeSeNumber]);
        ++animeSeNumber;
    }
    if (logicClip) logicClip->playhead.advanceFrame();
    --lifeCount;
}

}  // namespace sproutfall::scene::battle::effect
