/*
 * Connects the challenge view to the save record: run hands the view the challenge list and
 * village status, and each view input then leads to a claim, the achievements display or a return
 * to stage select. Claims change the shared record in place, save it and pass the same objects
 * back to the view for redrawing. The view order is set in run, which must come before any claim.
 */
#include "sproutfall/scene/challenge/ChallengeSelectScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneInput.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"

namespace sproutfall::scene::challenge {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using Input = ChallengeSelectSceneInput;

LATTIX_GEAR_META_TABLE(ChallengeSelectScene, context::LogicScene,
                       M::absorb("saveDataManager", &ChallengeSelectScene::saveDataManager),
                       M::absorb("globalStatus", &ChallengeSelectScene::globalStatus),
                       M::absorb("gamingClientService", &ChallengeSelectScene::gamingClientService),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &ChallengeSelectScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         Input::type(), &ChallengeSelectScene::viewInput))

void ChallengeSelectScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<ChallengeSelectViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::ChallengeSelect)));
    if (!viewSceneOrder) throw std::runtime_error("チャレンジのビューがありません");
    // A reference into the global status, not a copy, so the view is given the same record that
    // payLiter later changes.
    auto& record = *globalStatus->saveData;
    viewSceneOrder->initView(*record.challengeList, *record.villageStatus);
    viewSceneOrder->updateView(*record.challengeList, *record.villageStatus);
}

void ChallengeSelectScene::viewInput(const EnumValue& input) {
    switch (input.index()) {
        // The input's first parameter is itself an enum value, naming the challenge being claimed.
        case Input::SelectToPayLiter: payLiter(input.param(0).asEnum()); break;
        case Input::ChangeStageSelectScene: changeToStageSelectScene(); break;
        case Input::PressTrophyButton: gamingClientService->showAchievements(); break;
        default: break;
    }
}

void ChallengeSelectScene::changeToStageSelectScene() {
    // The scene is made by its registered name, so this code does not depend on the stage select
    // class.
    logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

void ChallengeSelectScene::payLiter(const EnumValue& kind) {
    auto& record = *globalStatus->saveData;
    auto& list = *record.challengeList;
    const auto challenge = list.get(kind);
    // Pays only for a challenge that is found, met and not yet paid. A first claim on a met one
    // passes; a second finds payFlag set and skips to the redraw.
    if (challenge && challenge->conditionFlag && !challenge->payFlag) {
        // The flag and the currency are both changed before the save, so the record is written
        // with the two together. Saving between them could leave a challenge marked as paid
        // without its reward.
        list.setTrue(kind, date::ChallengeListDateKind::of(date::ChallengeListDateKind::Pay));
        record.villageStatus->addLiter(date::ChallengeList2Content::backPay(kind));
        saveDataManager->save(record);
    }
    // Outside the condition on purpose of the redraw: a refused claim also brings the view back in
    // line with the record.
    viewSceneOrder->updateView(list, *record.villageStatus);
}

}  // namespace sproutfall::scene::challenge
