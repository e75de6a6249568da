/*
 * Sets up the title screen from an embedded clip and turns clicks into a sound and a
 * TitleSceneInput for the logic. run creates titleClip first, because the texts, the button
 * listeners, the build label and showId all work on it. It then wires the buttons, puts the clip
 * on the flash layer and brings up the Velmora banner; devConfig decides on the build label and
 * the debug panel. The debug actions change the shared save data or devConfig in memory and do not
 * call for a save.
 */
#include "sproutfall/scene/title/TitleSceneClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/extensions/Velmora.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/title/TitleSceneInput.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::title {

using lattix::core::GearDispatcherKind;
using mission::StageClearStatus;
using platform::classic::MovieClip;
using stageSelect::SelectStage;
using util::SeKind;

LATTIX_GEAR_META_TABLE(TitleSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("globalStatus", &TitleSceneClipweaveView::globalStatus),
                       M::absorb("devConfig", &TitleSceneClipweaveView::devConfig),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &TitleSceneClipweaveView::run))

void TitleSceneClipweaveView::run() {
    titleClip = ui::EmbeddedClips::create(TITLE_CLIP);
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);
    const std::string version = util::ApplicationUtil::getVersion();

    // The clip brings its own id field, which is hidden here already so that it does not show
    // before the logic calls showId.
    titleClip->child<platform::gpu::TextField>("idText").setVisible(false);
    auto& versionText = titleClip->child<platform::gpu::TextField>("versionText");
    versionText.setText("Version." + version);
    util::TextUtil::changeFont(versionText, util::TextUtil::ROCKNROLL_FONT);
    if (devConfig->buildKind != config::BuildKind::Release) addBuildKindLabel();

    struct Link {
        const char* button;
        SeKind::Index sound;
        TitleSceneInput::Index input;
    };
    // One row for each button: its child name in the clip, its click sound and the input it sends.
    // A further button needs a row here, a child of that name in the clip and a case in
    // TitleScene::viewInput.
    const Link links[] = {{"tapToStart", SeKind::Hit01, TitleSceneInput::ChangeStageSelectSceneButton},
                          {"configButton", SeKind::Button01, TitleSceneInput::ChangeGameOptionSceneButton},
                          {"logoMireButton", SeKind::Button01, TitleSceneInput::OpenMirelune},
                          {"logoQuillmarkButton", SeKind::Button01, TitleSceneInput::OpenQuillmark}};
    // The listeners hold the view weakly. They live in the buttons, which belong to titleClip,
    // which the view owns; a shared pointer would close that circle and keep the view alive.
    std::weak_ptr<TitleSceneClipweaveView> self = sharedAs<TitleSceneClipweaveView>();
    for (const Link& link : links) {
        // child gives a reference, so an owning pointer is taken from it; the dispose task below
        // can then still reach the button to remove the listener.
        auto button = std::static_pointer_cast<MovieClip>(titleClip->child<MovieClip>(link.button).shared_from_this());
        // The sound and the input are copied into the listener, because the links array is gone
        // once run returns and clicks come later.
        const auto id =
            button->addEventListener(platform::classic::MouseEvent::CLICK,
                                     [self, sound = link.sound, input = link.input](platform::runtime::Event&) {
                                         auto s = self.lock();
                                         // A click may still arrive when the view is gone or its
                                         // dispose task has already reset soundManager; both cases
                                         // end here without sound or input.
                                         if (!s || !s->soundManager) return;
                                         s->soundManager->seRequest(SeKind::of(sound));
                                         s->soundManager->reset();
                                         s->hook->viewInput(TitleSceneInput::of(input), LATTIX_POS);
                                     });
        gear.disposeTask([button, id] { button->removeEventListener(platform::classic::MouseEvent::CLICK, id); },
                         LATTIX_POS);
    }

    flashLayer->addChild(titleClip);
    auto classic = flashLayer;
    gear.disposeTask([classic] { classic->removeChildren(); }, LATTIX_POS);

    // The title can be shown many times, so a session that is already marked as started is not
    // started again. The user id is optional, and a fallback is passed when there is none. The
    // banner call below stands outside the test and is made on every run.
    if (!extensions::Velmora::isStarted)
        extensions::Velmora::startSession(globalStatus->saveData->userId.value_or(""), *devConfig);
    extensions::Velmora::showBanner(1);

    if (devConfig->debugButtonDisplay) addDebugPanel();
}

// The id is ignored on purpose of the interface's rule. Call this only after run, which sets
// titleClip.
void TitleSceneClipweaveView::showId(const std::optional<std::string>&) {
    titleClip->child<platform::gpu::TextField>("idText").setVisible(false);
}

void TitleSceneClipweaveView::addBuildKindLabel() {
    platform::text::TextFormat format;
    format.color = 0x0000FF;
    auto text = platform::gpu::TextField::create(10, 10, config::BuildKind::of(devConfig->buildKind).name() + " Mode!!",
                                                 format);
    text->setAutoSize(platform::gpu::TextAutoSize::Horizontal);
    // The background takes its size from the text, so it has to be made after the text has its
    // content and its automatic sizing.
    auto background = platform::gpu::Quad::create(text->width(), text->height(), 0xFFFFFF);
    background->setAlpha(0.8);
    auto label = platform::gpu::Sprite::create();
    label->addChild(background);
    label->addChild(text);
    label->setPosition(80, 500);
    // Scaling the whole label enlarges text and background together, so they keep fitting each
    // other.
    label->setScale(5);
    // The label is added on top of the clip's other children; without this it could take the taps
    // meant for the buttons beneath it.
    label->setTouchable(false);
    titleClip->addChild(label);
}

// run calls this after titleClip has joined the flash layer, so the panel lies above the title.
// The button callbacks hold the view as a plain pointer, so the panel must not outlive it.
void TitleSceneClipweaveView::addDebugPanel() {
    auto sprite = platform::gpu::Sprite::create();
    sprite->setY(150);
    flashLayer->addChild(sprite);
    gear.disposeTask([sprite] { sprite->removeFromParent(); }, LATTIX_POS);
    debugPanel = std::make_shared<debugpanel::PanelkitLattixContainer>(sprite);
    gear.addChild(debugPanel, LATTIX_POS);
    debugPanel->addPushButton("RESET", [this] { resetRecord(); });
    debugPanel->addPushButton("5 STAGE CLEAR", [this] { clearFiveStages(); });
    debugPanel->addPushButton("19 STAGE CLEAR", [this] { clearNineteenStages(); });
    debugPanel->addPushButton("ALL CLEAR", [this] { clearAllStages(); });
    // This button alone is kept in a member, because switchCheatKillCount rewrites its label
    // later.
    cheatButton = debugPanel->addPushButton(std::string("+30 : ") + (devConfig->cheatKillCount ? "ON" : "OFF"),
                                            [this] { switchCheatKillCount(); });
}

// Starts the progress over but keeps who the player is: the uuid, the user id and the server time
// are carried into the new record.
void TitleSceneClipweaveView::resetRecord() {
    // This refers to the record that the last line replaces, so everything taken from it must be
    // read before that assignment.
    const auto& old = *globalStatus->saveData;
    auto fresh = save::CompatibleSaveDataManager::newSaveData(old.uuid);
    fresh->userId = old.userId;
    fresh->servertime = old.servertime;
    fresh->descriptionOfChangeDisplay = false;
    globalStatus->saveData = fresh;
}

namespace {

// Marks consecutive stages as cleared, one for each number given: Stage1Scene with five numbers
// covers that stage and the four after it. This relies on SelectStage listing the stages in order
// without gaps, since the index is simply counted up.
void clear(mission::StageInfoImpl& stages, SelectStage::Index first, std::initializer_list<int32_t> seconds) {
    int stage = first;
    for (int32_t s : seconds)
        stages.setStageClear(SelectStage::of(SelectStage::Index(stage++)), StageClearStatus::cleared(s));
}

// The tutorial, then 5 + 5 + 9 = 19 stages: 1 to 5, 6 to 10 and 11 to 19. The lengths of the lists
// decide where each run ends, so adding a number would also clear the stage that follows.
void clearUpToNineteen(mission::StageInfoImpl& stages) {
    stages.setStageClear(SelectStage::of(SelectStage::StageTutorial),
                         StageClearStatus::of(StageClearStatus::TutorialDone));
    clear(stages, SelectStage::Stage1Scene, {70, 80, 90, 100, 110});
    clear(stages, SelectStage::Stage6Scene, {99, 99, 99, 99, 99});
    clear(stages, SelectStage::Stage11Scene, {70, 80, 90, 100, 110, 120, 130, 140, 150});
}

}  // namespace

// Stages that are not named here keep their state, so this adds clears to the present progress and
// does not reset it first.
void TitleSceneClipweaveView::clearFiveStages() {
    auto& stages = *globalStatus->saveData->stageInfo;
    stages.setStageClear(SelectStage::of(SelectStage::StageTutorial),
                         StageClearStatus::of(StageClearStatus::TutorialDone));
    clear(stages, SelectStage::Stage1Scene, {70, 80, 90, 100, 110});
}

void TitleSceneClipweaveView::clearNineteenStages() {
    auto& stages = *globalStatus->saveData->stageInfo;
    clearUpToNineteen(stages);
    stages.setStageClear(SelectStage::of(SelectStage::StageEndless),
                         StageClearStatus::of(StageClearStatus::EndlessPlayed));
}

// Builds on the nineteen stages and adds stage 20, both endless stages and the five entries that
// start at ExStage1Scene.
void TitleSceneClipweaveView::clearAllStages() {
    auto& stages = *globalStatus->saveData->stageInfo;
    clearUpToNineteen(stages);
    clear(stages, SelectStage::Stage20Scene, {160});
    stages.setStageClear(SelectStage::of(SelectStage::StageEndless),
                         StageClearStatus::of(StageClearStatus::EndlessPlayed));
    clear(stages, SelectStage::ExStage1Scene, {70, 80, 90, 100, 110});
    stages.setStageClear(SelectStage::of(SelectStage::StageEndless2),
                         StageClearStatus::of(StageClearStatus::EndlessPlayed));
}

// The flag is flipped in the shared devConfig, so the change is not limited to this view. The
// label repeats the text format of addDebugPanel, and the two must be kept alike.
void TitleSceneClipweaveView::switchCheatKillCount() {
    devConfig->cheatKillCount = !devConfig->cheatKillCount;
    cheatButton->setLabel(std::string("+30 : ") + (devConfig->cheatKillCount ? "ON" : "OFF"));
}

}  // namespace sproutfall::scene::title
