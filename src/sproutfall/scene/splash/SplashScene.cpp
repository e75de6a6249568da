/*
 * Leads the start-up through a chain of inputs: run gets the view and triggers the seed, the
 * seed's arrival starts loading the save, and the loaded save decides the next scene. Normally
 * that is the sign-up, entered at once from viewInput. With a development stage set, viewInput
 * only notes the stage and the next update enters its battle. The save and the review flag are in
 * the shared status before either change.
 */
#include "sproutfall/scene/splash/SplashScene.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/signup/SignupScene.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"
#include "sproutfall/scene/splash/SplashSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::splash {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(SplashScene, context::LogicScene, M::absorb("saveDataManager", &SplashScene::saveDataManager),
                       M::absorb("randomSeedInitializer", &SplashScene::randomSeedInitializer),
                       M::absorb("mersenne", &SplashScene::mersenne),
                       M::absorb("globalStatus", &SplashScene::globalStatus),
                       M::absorb("logicStatus", &SplashScene::logicStatus),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &SplashScene::run),
                       M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update),
                                  &SplashScene::update),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         SplashSceneInput::type(), &SplashScene::viewInput))

void SplashScene::run() {
    // The view comes back as a general view scene; the cast gives null when it lacks the splash
    // interface, and the start-up ends with the exception.
    viewSceneOrder = std::dynamic_pointer_cast<SplashViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::Splash)));
    if (!viewSceneOrder) throw std::runtime_error("起動ビューがありません");
    // Held weakly, so the pending timer neither keeps the initializer alive nor calls it once it
    // is gone.
    std::weak_ptr<context::RandomSeedInitializer> seeds = randomSeedInitializer;
    util::PlatformContext::setTimeout(1, [seeds] {
        if (auto s = seeds.lock()) s->initialize();
    });
}

void SplashScene::update() {
    // The logic updates only once the start-up has uploaded the pictures, which the battle's view
    // is built from; the stage is known once the save is in.
    if (!developmentStage) return;
    // Copied and cleared before the change of scene, so a further update cannot start the battle a
    // second time.
    const lattix::util::EnumValue stage = *developmentStage;
    developmentStage.reset();
    logic->changeState(stageSelect::StageSelectScene::battleReadyScene(stage), LATTIX_POS);
}

void SplashScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case SplashSceneInput::RandomSeedCreated:
            // The cast keeps the low 32 bits, so a seed of -1 becomes 4294967295. The load is
            // requested only after this, so the generator is seeded before the save arrives.
            mersenne->setSeed(static_cast<uint32_t>(input.param(0).asInt()));
            saveDataManager->load();
            break;
        case SplashSceneInput::SaveDataLoadComplete: {
            // Text that reads as some other record type gives null from the cast and is treated as
            // a broken save.
            auto record =
                std::dynamic_pointer_cast<save::SaveDataVersion3>(save::SaveDataText::read(input.param(0).asText()));
            if (!record) throw std::runtime_error("セーブデータが壊れています。");
            globalStatus->saveData = record;
            // The guide counts as done only when stage 20 has a status, that status has a clear
            // state, and the state is Cleared; if one of them is absent, the flag is false.
            auto stage20 =
                record->stageInfo->getStageStatus(stageSelect::SelectStage::of(stageSelect::SelectStage::Stage20Scene));
            globalStatus->reviewGuideDone =
                stage20 && stage20->clearStatus && stage20->clearStatus->index() == mission::StageClearStatus::Cleared;
            // Skips the sign-up altogether: no server request is made on this path, and the scene
            // stays until update picks the stage up.
            if (logicStatus->developmentStage) {
                developmentStage = logicStatus->developmentStage;
                break;
            }
            // The sign-up goes on on the same view.
            logic->changeState(std::make_shared<signup::SignupScene>(
                                   std::dynamic_pointer_cast<signup::SignupViewOrder>(viewSceneOrder)),
                               LATTIX_POS);
            break;
        }
        default: break;
    }
}

}  // namespace sproutfall::scene::splash
