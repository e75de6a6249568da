/*
 * Runs the title on the logic side: it opens the view, passes it the user id, requests the music
 * and then answers the view's inputs. Two inputs change the scene, by names looked up in the
 * SceneRegistry; the other two go through openSite, which records a met challenge before a web
 * page opens. The back stack, global status, save manager and sound manager are absorbed through
 * the table below, and run and viewInput use them without checking that they are set.
 */
#include "sproutfall/scene/title/TitleScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "lattix/util/TypeName.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/title/TitleSceneInput.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::title {

using challenge::date::ChallengeListDateKind;
using challenge::date::ChallengeListKind2;
using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using util::SeKind;

LATTIX_GEAR_META_TABLE(TitleScene, context::LogicScene, M::absorb("backtrack", &TitleScene::backtrack),
                       M::absorb("globalStatus", &TitleScene::globalStatus),
                       M::absorb("saveDataManager", &TitleScene::saveDataManager),
                       M::absorb("soundManager", &TitleScene::soundManager),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TitleScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         TitleSceneInput::type(), &TitleScene::viewInput))

void TitleScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<TitleViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::Title)));
    if (!viewSceneOrder) throw std::runtime_error("タイトルのビューがありません");
    // showId reaches into the clip that the view's own run creates, so this call counts on that
    // run having happened.
    viewSceneOrder->showId(globalStatus->saveData->userId);
    soundManager->bgmRequest(SeKind::of(SeKind::BgmBattle));
}

void TitleScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case TitleSceneInput::ChangeStageSelectSceneButton:
            logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
            break;
        case TitleSceneInput::ChangeGameOptionSceneButton: {
            // The options are given the same BgmBattle that run requests for the title, so the two
            // lines belong together.
            soundManager->setOptionBgm(SeKind::of(SeKind::BgmBattle));
            // The member is held as IBacktrack, which has no scene list, so the push needs the
            // concrete class. A wrong type fails here, before the scene changes.
            auto stack = std::dynamic_pointer_cast<system::Backtrack>(backtrack);
            if (!stack) throw std::runtime_error("戻り先のスタックがありません");
            // Pushed before the change, so that the title is the newest entry once the options are
            // open. From an empty stack, the next pop returns this name and leaves the stack empty
            // again.
            stack->scenes.push_back(lattix::util::typeName<TitleScene>());
            logic->changeState(SceneRegistry::instance().makeScene(GAME_OPTION_SCENE), LATTIX_POS);
            break;
        }
        case TitleSceneInput::OpenMirelune:
            openSite(ChallengeListKind2::of(ChallengeListKind2::MireluneShift), Resolver::MireluneTopUrl);
            break;
        case TitleSceneInput::OpenQuillmark:
            openSite(ChallengeListKind2::of(ChallengeListKind2::QuillmarkShift), Resolver::QuillmarkTopUrl);
            break;
        default: break;
    }
}

void TitleScene::openSite(const lattix::util::EnumValue& challenge, const char* url) {
    // A reference, not a copy: the flag is set in the shared record, and the save writes the rest
    // of the progress with it.
    auto& record = *globalStatus->saveData;
    record.challengeList->setTrue(challenge, ChallengeListDateKind::of(ChallengeListDateKind::Condition));
    // Saved first, so that the flag is already handed to the save manager if the player leaves the
    // game for the opened page.
    saveDataManager->save(record);
    util::PlatformContext::runtime().openUrl(url);
}

}  // namespace sproutfall::scene::title
