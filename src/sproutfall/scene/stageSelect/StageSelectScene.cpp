/*
 * Decides what follows from the progress in the save data and from what the player picks on the
 * view. run() fetches the navigation stack and the view, then updates the challenge flags, saves,
 * and reports to the game service, in that order. Later the view's inputs arrive at viewInput(),
 * which answers with orders to the view or ends in changeTo(). A paid stage takes two rounds: the
 * choice makes the view ask, and the confirmation comes back as a second input that pays and
 * enters. Target scenes come from replaceable static makers.
 */
#include "sproutfall/scene/stageSelect/StageSelectScene.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/util/TypeName.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/gaming/AchievementUtil.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/OpenGooglePlayFor.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::stageSelect {

using challenge::date::ChallengeListDateKind;
using challenge::date::ChallengeListKind2;
using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using mission::StageClearStatus;
using util::SeKind;

// backtrack and viewSceneOrder are missing from this table because run() fetches them itself. The
// managers listed must be in place before run(), which uses them at once.
LATTIX_GEAR_META_TABLE(StageSelectScene, context::LogicScene,
                       M::absorb("soundManager", &StageSelectScene::soundManager),
                       M::absorb("saveManager", &StageSelectScene::saveManager),
                       M::absorb("globalStatus", &StageSelectScene::globalStatus),
                       M::absorb("gamingClientService", &StageSelectScene::gamingClientService),
                       M::absorb("bgAnimation", &StageSelectScene::bgAnimation),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &StageSelectScene::run),
                       M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update),
                                  &StageSelectScene::update),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         StageSelectSceneInput::type(), &StageSelectScene::viewInput))

namespace {

// The registry is asked when the maker is called, not here: these makers are built during static
// initialisation, when the target scene may not be registered yet.
StageSelectScene::SceneMaker byName(std::string qualifiedName) {
    return [name = std::move(qualifiedName)] { return SceneRegistry::instance().makeScene(name); };
}

// Until the battle loading scene sets battleReadyScene from its registration, a battle is
// entered at once; the tutorial's battle scene by its registered name.
std::shared_ptr<context::LogicScene> noBattleReadyScene(const EnumValue& stage) {
    if (SelectStage::indexOf(stage) == SelectStage::StageTutorial)
        return SceneRegistry::instance().makeScene("sproutfall.scene.battle.BattleTutorialScene");
    return std::make_shared<battle::BattleScene>(stage);
}

// A function's own static, so that a registration may fill it before the statics of this file
// are initialised.
StageSelectScene::StageSceneMaker& registeredBattleReadyScene() {
    static StageSelectScene::StageSceneMaker maker = noBattleReadyScene;
    return maker;
}

// Looks the maker up on each call, so a registration made after battleReadyScene was initialised
// still takes effect.
std::shared_ptr<context::LogicScene> battleReadyOfRegistration(const EnumValue& stage) {
    return registeredBattleReadyScene()(stage);
}

}  // namespace

StageSelectScene::StageSceneMaker StageSelectScene::battleReadyScene = battleReadyOfRegistration;

// Sets the maker behind the default and leaves battleReadyScene itself alone, so a maker assigned
// there directly stays in force until restoreDefaultScenes().
void StageSelectScene::registerBattleReadyScene(StageSceneMaker make) {
    registeredBattleReadyScene() = std::move(make);
}
StageSelectScene::SceneMaker StageSelectScene::titleScene = byName(system::Backtrack::TITLE_SCENE);
StageSelectScene::SceneMaker StageSelectScene::storyScene = byName(STORY_SCENE);
StageSelectScene::SceneMaker StageSelectScene::powerUpScene = byName(POWER_UP_SCENE);
StageSelectScene::SceneMaker StageSelectScene::challengeSelectScene = byName(CHALLENGE_SELECT_SCENE);
StageSelectScene::SceneMaker StageSelectScene::gameOptionScene = byName(GAME_OPTION_SCENE);

// A maker set through registerBattleReadyScene() survives this, since the default put back here
// reads it when called.
void StageSelectScene::restoreDefaultScenes() {
    battleReadyScene = battleReadyOfRegistration;
    titleScene = byName(system::Backtrack::TITLE_SCENE);
    storyScene = byName(STORY_SCENE);
    powerUpScene = byName(POWER_UP_SCENE);
    challengeSelectScene = byName(CHALLENGE_SELECT_SCENE);
    gameOptionScene = byName(GAME_OPTION_SCENE);
}

void StageSelectScene::viewInput(const EnumValue& input) {
    switch (input.index()) {
        case StageSelectSceneInput::DrawComplete:
            // The view sends this once its screen is built, so the icons and dialogs ordered here
            // have something to stand on. Both checks run, so two dialogs can open in the same
            // pass.
            viewSceneOrder->notice(*globalStatus->saveData->challengeList, *globalStatus->saveData->villageStatus);
            checkNeedToGuideReview();
            checkNeedToDescriptionOfChange();
            break;
        case StageSelectSceneInput::ChangeStageSceneButton: {
            const EnumValue stage = input.param(0).asEnum();
            // A paid stage stops here whether the player can afford it or not: latest stage,
            // background and scene stay as they are until ChangeExStageSceneButton brings the
            // confirmation.
            if (checkNeedToConsumptionLiter(stage)) break;
            globalStatus->saveData->stageInfo->setLatestStage(stage);
            // Entering a stage ends the shared menu background; the changes to title, power-up,
            // challenges and options leave it alone. The view builds it again when it finds it
            // gone.
            bgAnimation->dispose();
            const SelectStage::Index index = SelectStage::indexOf(stage);
            if (index == SelectStage::StageTutorial) {
                // The tutorial is always entered through the story, also once it is done.
                changeToStoryScene();
                break;
            }
            // Marked before the battle: the row shows its kill count even after a battle left early.
            if (index == SelectStage::StageEndless)
                globalStatus->saveData->stageInfo->setStageClear(stage,
                                                                 StageClearStatus::of(StageClearStatus::EndlessPlayed));
            changeStageSceneButton(stage);
            break;
        }
        case StageSelectSceneInput::ChangeTitleSceneButton: changeTitleSceneButton(); break;
        case StageSelectSceneInput::ChangePowerUpSceneButton: changePowerUpSceneButton(); break;
        case StageSelectSceneInput::ChangeChallengeSelectSceneButton: changeChallengeSelectSceneButton(); break;
        case StageSelectSceneInput::ChangeGameOptionSceneButton: changeGameOptionSceneButton(); break;
        case StageSelectSceneInput::OpenGooglePlay:
            gamingClientService->showLeaderboards(input.param(0).asEnum().index() == OpenGooglePlayFor::Endless1
                                                      ? Resolver::LeaderboardId
                                                      : Resolver::LeaderboardId2);
            break;
        case StageSelectSceneInput::ToStory: changeToStoryScene(); break;
        case StageSelectSceneInput::CloseGuideToReview:
        case StageSelectSceneInput::CloseDescriptionOfChange:
        // Closing a dialog locks the stage rows for a few frames, which keeps the same tap from
        // picking a row beneath it.
        case StageSelectSceneInput::CloseNeedToConsumptionLiter: viewSceneOrder->waitInputForFewFrames(); break;
        case StageSelectSceneInput::JumpToReview:
            viewSceneOrder->waitInputForFewFrames();
            util::PlatformContext::runtime().openUrl(globalStatus->reviewUrlString);
            break;
        case StageSelectSceneInput::ChangeExStageSceneButton: changeExStageSceneButton(input.param(0).asEnum()); break;
        default: break;
    }
}

// The challenge updates come before save(), so goals reached in the last battle are in the file
// written here, and before the reports, so that these cover them too.
void StageSelectScene::run() {
    // What is published is the interface, but this scene edits the scenes list through the
    // concrete class; another implementation stops the start here.
    backtrack = std::dynamic_pointer_cast<system::Backtrack>(gear.absorb<system::IBacktrack>(LATTIX_POS));
    if (!backtrack) throw std::runtime_error("the back-navigation stack published is not a Backtrack");
    viewSceneOrder = std::dynamic_pointer_cast<StageSelectViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::StageSelect)));
    if (!viewSceneOrder) throw std::runtime_error("the view scene of the stage select does not take its orders");
    checkAndUpdateStageClearChallenge();
    checkAndUpdatePowerUpChallenge();
    soundManager->bgmRequest(SeKind::of(SeKind::BgmMenu));
    saveManager->save(*globalStatus->saveData);
    submitToGameService();
}

int32_t StageSelectScene::getExStageLiter(const EnumValue& stage) {
    if (!mission::SelectStageUtil::isNeedToLiterStage(stage))
        throw std::runtime_error("ここに来るはずのないenum " + stage.name());
    return EX_STAGE_LITER;
}

// Asks once stage 20 has a clear time, and not again while reviewGuideDone stays set. That flag
// sits in globalStatus, not in the save data.
void StageSelectScene::checkNeedToGuideReview() {
    if (globalStatus->reviewGuideDone) return;
    auto stage20 = globalStatus->saveData->stageInfo->getStageStatus(SelectStage::of(SelectStage::Stage20Scene));
    if (!stage20 || !StageClearStatus::clearTime(stage20->clearStatus)) return;
    viewSceneOrder->guideToReview();
    globalStatus->reviewGuideDone = true;
}

void StageSelectScene::checkNeedToDescriptionOfChange() {
    auto& record = *globalStatus->saveData;
    if (record.descriptionOfChangeDisplay) return;
    viewSceneOrder->descriptionOfChange();
    // In memory only: the next save writes it.
    record.descriptionOfChangeDisplay = true;
}

bool StageSelectScene::checkNeedToConsumptionLiter(const EnumValue& stage) {
    if (!mission::SelectStageUtil::isNeedToLiterStage(stage)) return false;
    const int32_t cost = getExStageLiter(stage);
    if (globalStatus->saveData->villageStatus->checkDecrementLiter(cost))
        viewSceneOrder->stageConsumptionSelection(cost, stage);
    else
        viewSceneOrder->stageShortageWarning(cost);
    return true;
}

// The limit itself counts: with a target of 90 seconds a clear in 90 passes and one in 91 does
// not. A stage without a clear time fails.
bool StageSelectScene::checkExStageNormaClear(const mission::StageDetail& detail) {
    const auto seconds = StageClearStatus::clearTime(detail.clearStatus);
    return seconds && *seconds <= detail.targetTime;
}

// Recounts from the stage records on each start instead of keeping totals, so a goal missed
// earlier is caught up on. Flags are set here, not taken back.
void StageSelectScene::checkAndUpdateStageClearChallenge() {
    auto& stageInfo = *globalStatus->saveData->stageInfo;
    auto& challenges = *globalStatus->saveData->challengeList;
    int normalStages = 0, cleared = 0, inTargetTime = 0, exStages = 0, exInTargetTime = 0;
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        // These three belong to neither tally; of the 28 stages 25 remain, split by isExStage().
        if (i == SelectStage::StageTutorial || i == SelectStage::StageEndless || i == SelectStage::StageEndless2)
            continue;
        const EnumValue stage = SelectStage::of(SelectStage::Index(i));
        auto detail = stageInfo.getStageStatus(stage);
        if (mission::SelectStageUtil::isExStage(stage)) {
            ++exStages;
            if (detail && checkExStageNormaClear(*detail)) ++exInTargetTime;
            continue;
        }
        // Counted before the record is looked at: a stage without one still belongs to the total
        // and so keeps AllStageClear out of reach.
        ++normalStages;
        if (!detail) continue;
        if (const auto seconds = StageClearStatus::clearTime(detail->clearStatus)) {
            ++cleared;
            if (*seconds <= detail->targetTime) ++inTargetTime;
        }
    }
    const auto condition = ChallengeListDateKind::of(ChallengeListDateKind::Condition);
    static constexpr std::array<std::pair<int, ChallengeListKind2::Index>, 6> kNormTime = {{
        {1, ChallengeListKind2::ChallengeNormTime1},
        {2, ChallengeListKind2::ChallengeNormTime2},
        {5, ChallengeListKind2::ChallengeNormTime5},
        {10, ChallengeListKind2::ChallengeNormTime10},
        {15, ChallengeListKind2::ChallengeNormTime15},
        {20, ChallengeListKind2::ChallengeNormTime20},
    }};
    // The thresholds are tested one by one, so a single pass can reach several: 7 stages within
    // target time set the goals for 1, 2 and 5 and leave 10, 15 and 20.
    for (const auto& [threshold, kind] : kNormTime)
        if (inTargetTime >= threshold) challenges.setTrue(ChallengeListKind2::of(kind), condition);
    // A plain clear over the target time does not count for the extra stages.
    if (exInTargetTime >= exStages)
        challenges.setTrue(ChallengeListKind2::of(ChallengeListKind2::AllExStageClear), condition);
    // A clear over the target time is enough here, unlike for the extra stages above.
    if (cleared >= normalStages)
        challenges.setTrue(ChallengeListKind2::of(ChallengeListKind2::AllStageClear), condition);
}

void StageSelectScene::checkAndUpdatePowerUpChallenge() {
    const auto& village = *globalStatus->saveData->villageStatus;
    auto& challenges = *globalStatus->saveData->challengeList;
    const auto condition = ChallengeListDateKind::of(ChallengeListDateKind::Condition);
    int placed = 0;
    for (bool slot : village.villagerPlaced)
        if (slot) ++placed;
    // One upgrade of any kind is enough; a level of 1 does not count as one.
    if (village.playerPenetrationLevel >= 2 || village.playerTargettingLevel >= 2 || village.playerGrenadeEnabled ||
        placed > 0)
        challenges.setTrue(ChallengeListKind2::of(ChallengeListKind2::FirstPowerUp), condition);
    if (placed >= powerUp::data::VillageStatusImpl::POST_COUNT)
        challenges.setTrue(ChallengeListKind2::of(ChallengeListKind2::VillagerCongregate), condition);
}

void StageSelectScene::submitToGameService() {
    // No sign-in is attempted here; what is not confirmed goes again at the next start.
    if (!gamingClientService->get_authenticated()) return;
    auto& challenges = *globalStatus->saveData->challengeList;
    // A copy: a confirmation may arrive while the reports are made and touch the map.
    const auto entries = challenges.map.entries();
    for (const auto& [index, entry] : entries) {
        // Sent are goals reached but without a confirmed result, so a lost report is repeated and
        // a confirmed one is not.
        if (!entry.value || !entry.value->conditionFlag || entry.value->googlePlayResult) continue;
        gamingClientService->submitAchievement(gaming::AchievementUtil::getAchievementId(entry.key), entry.key);
    }
    // -1 marks a stage with no count to report; a count of 0 would be sent.
    if (challenges.endlessStageHunt != -1 && !challenges.submittedEndlessStageHunt)
        gamingClientService->submitLeaderboard(Resolver::LeaderboardId, challenges.endlessStageHunt);
    if (challenges.endlessStageHunt2 != -1 && !challenges.submittedEndlessStageHunt2)
        gamingClientService->submitLeaderboard(Resolver::LeaderboardId2, challenges.endlessStageHunt2);
}

// The second round of a paid stage. The currency check stands before the first change to the save
// data, so a refusal leaves latest stage, background and currency untouched and the player on this
// screen.
void StageSelectScene::changeExStageSceneButton(const EnumValue& stage) {
    viewSceneOrder->waitInputForFewFrames();
    auto& record = *globalStatus->saveData;
    const int32_t cost = getExStageLiter(stage);
    // Checked again at the moment of paying: a stale or doubled confirmation must not take the
    // currency below 0.
    if (!record.villageStatus->checkDecrementLiter(cost)) {
        viewSceneOrder->stageShortageWarning(cost);
        return;
    }
    record.stageInfo->setLatestStage(stage);
    bgAnimation->dispose();
    // In memory only, with the latest stage and the endless mark: the next save writes them.
    record.villageStatus->decrementLiter(cost);
    // StageEndless gets the same mark in viewInput(); StageEndless2 comes through the payment and
    // gets it here.
    if (SelectStage::indexOf(stage) == SelectStage::StageEndless2)
        record.stageInfo->setStageClear(stage, StageClearStatus::of(StageClearStatus::EndlessPlayed));
    changeStageSceneButton(stage);
}

void StageSelectScene::changeToStoryScene() { changeTo(storyScene()); }

// The stack is emptied first, or scene names pushed on the way to the options would still be on it
// at the title.
void StageSelectScene::changeTitleSceneButton() {
    backtrack->scenes.clear();
    changeTo(titleScene());
}

// The free and the paid road into a battle both end here, and with them the menu music; the other
// changes of scene do not stop it.
void StageSelectScene::changeStageSceneButton(const EnumValue& stage) {
    soundManager->bgmStop();
    changeTo(battleReadyScene(stage));
}

void StageSelectScene::changePowerUpSceneButton() { changeTo(powerUpScene()); }

// Pushes this scene's type name as the way back; without it the stack would not show where the
// options were opened from.
void StageSelectScene::changeGameOptionSceneButton() {
    soundManager->setOptionBgm(SeKind::of(SeKind::BgmMenu));
    backtrack->scenes.push_back(lattix::util::typeName<StageSelectScene>());
    changeTo(gameOptionScene());
}

void StageSelectScene::changeChallengeSelectSceneButton() { changeTo(challengeSelectScene()); }

void StageSelectScene::changeTo(const std::shared_ptr<context::LogicScene>& scene) {
    logic->changeState(scene, LATTIX_POS);
}

}  // namespace sproutfall::scene::stageSelect
