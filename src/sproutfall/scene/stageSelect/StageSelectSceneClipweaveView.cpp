/*
 * Builds the stage select screen in steps spread over frames and turns taps into inputs for the
 * logic scene. run() shows a loading image; async() then counts in scrollList.frameCount, builds
 * the screen with init(), shows it one update later and sends DrawComplete, which the scene
 * answers with notice() and dialogs. Taps go through send() to the hook. scrollList.scrollState is
 * shared by async(), the list and the tap handlers and decides whether a tap on a row counts.
 * Background and rows stand on the GPU layer, the screen clip and the dialogs on flashLayer.
 */
#include "sproutfall/scene/stageSelect/StageSelectSceneClipweaveView.h"

#include <algorithm>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/extensions/Velmora.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/mission/StageInfo.h"
#include "sproutfall/mission/StageType.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battleReady/LoadingImage.h"
#include "sproutfall/scene/challenge/date/ChallengeListDate.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/scene/dialog/TwoButtonDialog.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"
#include "sproutfall/scene/stageSelect/OpenGooglePlayFor.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneInput.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/IntegerUtil.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::stageSelect {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using mission::StageClearStatus;
using mission::StageType;
using platform::geom::Point;
using platform::gpu::Button;
using platform::gpu::Image;
using platform::gpu::Sprite;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;
using platform::runtime::Event;
using ui::ScrollState;
using ui::TextTextureAlign;
using util::SeKind;
using Input = StageSelectSceneInput;
using List = ui::ScrollingList;

// The soundManager absorbed here serves until init() puts the view's own in its place.
LATTIX_GEAR_META_TABLE(StageSelectSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("soundManager", &StageSelectSceneClipweaveView::soundManager),
                       M::absorb("globalStatus", &StageSelectSceneClipweaveView::globalStatus),
                       M::absorb("bgAnimation", &StageSelectSceneClipweaveView::bgAnimation),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &StageSelectSceneClipweaveView::run),
                       M::handler("async",
                                  ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::AsyncUpdate),
                                  &StageSelectSceneClipweaveView::async),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &StageSelectSceneClipweaveView::draw))

namespace {

platform::gpu::RenderDevice& device() { return util::PlatformContext::runtime().rendra().device(); }

// A stage record may lack its type or status; the caller names the index to assume then.
int indexOrDefault(const std::optional<EnumValue>& value, int fallback) { return value ? value->index() : fallback; }

}  // namespace

StageSelectSceneClipweaveView::StageSelectSceneClipweaveView() = default;

// Opens a dialog and notes it, so that a dispose task of run() can close what is still open.
// Different dialog classes share one list as closures: called with false, a closure tells whether
// its dialog is still open; with true it also disposes it.
template <class Dialog>
void StageSelectSceneClipweaveView::openDialog(const std::shared_ptr<Dialog>& dialog) {
    dialog->openOnLayer(flashLayer);
    // The rows stand on the GPU layer, so they are out of reach while the dialog is open on
    // flashLayer.
    dialog->disableRendraUntilClose(layer);
    // Held weakly: an open dialog keeps itself, a closed one is let go.
    std::erase_if(dialogs_, [](const auto& close) { return !close(false); });
    dialogs_.push_back([weak = std::weak_ptr<Dialog>(dialog)](bool closing) {
        auto d = weak.lock();
        if (!d || d->isClosed()) return false;
        if (closing) d->dispose();
        return true;
    });
}

// Sets the counter to 4, past the steps at 2 and 3, so nothing is built twice. async() then counts
// from 4 to 11 in seven updates and the eighth releases the rows. Leaderboard buttons are not
// disabled here; their handlers drop taps while the state is NotReady.
void StageSelectSceneClipweaveView::waitInputForFewFrames() {
    scrollList.frameCount = 4;
    scrollList.scrollState = ScrollState::NotReady;
    setRowsEnabled(false);
}

// The amount held is read when the dialog is made, so an open dialog does not follow later
// changes.
std::string StageSelectSceneClipweaveView::costMessage(int32_t cost) const {
    return "要挑戰這個關卡\n" + std::to_string(cost) + "就會消耗貨幣。\n現在" +
           std::to_string(globalStatus->saveData->villageStatus->getCurrentLiter()) + "貨幣已持有。";
}

void StageSelectSceneClipweaveView::stageShortageWarning(int32_t cost) {
    // The button's callback holds the hook itself, not this view, so it needs no member of the
    // view when it runs. The other dialogs here do the same.
    auto viewHook = hook;
    auto dialog = dialog::OneButtonDialog::create(
        "需要消費貨幣", costMessage(cost),
        [viewHook] { viewHook->viewInput(Input::of(Input::CloseNeedToConsumptionLiter), LATTIX_POS); }, "OK",
        dialog::OneButtonDialogType::Normal);
    openDialog(dialog);
}

// The stage travels in the first callback and comes back to the scene as changeExStageSceneButton,
// where the currency is checked again before paying. The second callback merely reports the close.
void StageSelectSceneClipweaveView::stageConsumptionSelection(int32_t cost, const EnumValue& stage) {
    auto viewHook = hook;
    // "OK" leads into a battle's loading scene, so it sounds as the stage rows do.
    auto dialog = dialog::TwoButtonDialog::create(
        "需要消費貨幣", costMessage(cost),
        [viewHook, stage] { viewHook->viewInput(Input::changeExStageSceneButton(stage), LATTIX_POS); },
        [viewHook] { viewHook->viewInput(Input::of(Input::CloseNeedToConsumptionLiter), LATTIX_POS); }, "OK", "やめる",
        dialog::TwoButtonDialogType::Normal, SeKind::of(SeKind::Button03));
    openDialog(dialog);
}

// Children are drawn in the order they are added, so the background goes in first and the list
// lies over it. The layer, locked since run(), takes touches from here on.
void StageSelectSceneClipweaveView::showRendraViewOnUIReady() {
    if (bgSprite) layer->addChild(bgSprite);
    scrollList.addPaneTo(*layer);
    layer->setTouchable(true);
    flashLayer->setVisible(true);
}

// Puts the finished clip on flashLayer but hides that layer until showRendraViewOnUIReady() runs
// in the next update, so that clip and rows appear together.
void StageSelectSceneClipweaveView::showFlashViewOnUIReady() {
    // The loading image goes with the GPU layer's children.
    layer->removeChildren();
    flashLayer->removeChildren();
    flashLayer->setVisible(false);
    flashLayer->addChild(stageSelect);
    auto game = layer;
    auto flash = flashLayer;
    // Holds the two layers rather than this view; both are shared, so the next view must not find
    // this one's children on them.
    gear.disposeTask(
        [game, flash] {
            game->removeChildren();
            flash->removeChildren();
        },
        LATTIX_POS);
}

void StageSelectSceneClipweaveView::run() {
    // No touches until the rows are in place; showRendraViewOnUIReady() turns them on again.
    layer->setTouchable(false);
    auto game = layer;
    auto flash = flashLayer;
    // The shared layers as the next view expects them, even when this one ends before it has
    // shown itself.
    gear.disposeTask(
        [game, flash] {
            game->setTouchable(true);
            flash->setVisible(true);
        },
        LATTIX_POS);
    // The back key does the same as the back button on the screen. It is set up before init(),
    // when soundManager is still the absorbed one.
    backKeyAction = std::make_shared<device::BackKeyAction>([this] { changeTitleSelectSceneButton_click(); });
    gear.disposeTask(
        [this] {
            // Disposed before it is let go, because its callback points at this view.
            backKeyAction->dispose();
            backKeyAction.reset();
        },
        LATTIX_POS);
    gear.disposeTask(
        [this] {
            // A dialog still open goes with the screen: its buttons and back key belong to it.
            auto open = std::move(dialogs_);
            // The list was moved out first, so a callback that runs during closing cannot change
            // the list being walked.
            for (auto& close : open) close(true);
        },
        LATTIX_POS);

    auto texture = platform::gpu::Texture::fromBitmap(device(), battleReady::LoadingImage(0, 0).bitmap());
    loadingImage_ = Image::create(texture);
    // Centred: half of the space the picture leaves free lies on either side.
    loadingImage_->setPosition((context::GlobalStatus::stageWidth - loadingImage_->width()) * 0.5,
                               (context::GlobalStatus::stageHeight - loadingImage_->height()) * 0.5);
    layer->addChild(loadingImage_);
    gear.disposeTask(
        [this] {
            // After a complete start-up the image is already off the layer; this task still has to
            // end it, and it covers a view that closes while loading.
            loadingImage_->removeFromParent(true);
            loadingImage_.reset();
        },
        LATTIX_POS);
}

// Makes one title picture per stage in declaration order, unavailable stages included, so that the
// numbering stays fixed. fillRow() finds a picture by index + 1: Stage3Scene has index 3 and uses
// number 4. A stage without a record falls back to its general name.
void StageSelectSceneClipweaveView::readyTextureAtlas(mission::StageInfo& stageInfo) {
    scrollList.readyTextureAtlas(
        PARTS_CLIP, ATLAS_DESCRIPTION_ITEM, "StageSelectButtonAtlus", SelectStage::COUNT, [&stageInfo](int k) {
            const EnumValue stage = SelectStage::of(SelectStage::Index(k));
            auto detail = stageInfo.getStageStatus(stage);
            auto cell = ui::EmbeddedClips::create(TITLE_CELL_CLIP);
            auto& title = cell->child<platform::gpu::TextField>("stageTitle");
            title.setText(detail ? detail->name : mission::SelectStageUtil::getStageName(stage));
            util::TextUtil::changeFont(title, util::TextUtil::ROCKNROLL_FONT);
            return cell;
        });
}

// In any state but Pressed, such as Swiping or NotReady, the tap is dropped, so dragging the list
// by this button opens nothing.
void StageSelectSceneClipweaveView::onTapGPButton_endless2() {
    if (scrollList.scrollState != ScrollState::Pressed) return;
    send(SeKind::of(SeKind::Button01), Input::openGooglePlay(OpenGooglePlayFor::of(OpenGooglePlayFor::Endless2)));
}

void StageSelectSceneClipweaveView::onTapGPButton_endless1() {
    if (scrollList.scrollState != ScrollState::Pressed) return;
    send(SeKind::of(SeKind::Button01), Input::openGooglePlay(OpenGooglePlayFor::of(OpenGooglePlayFor::Endless1)));
}

// Fills two badges: the village's own count on the power-up button, and the goals reached but not
// yet paid on the challenge button. It looks up children of stageSelect, so init() must have run;
// the scene calls it in answer to DrawComplete.
void StageSelectSceneClipweaveView::notice(challenge::date::ChallengeListPeek2& challenges,
                                           const powerUp::data::VillageStateusPeek& village) {
    // A count of 0 hides both the icon and the button's glow, and the number text is then left as
    // it was.
    auto show = [this](const char* iconPath, const char* buttonPath, int count) {
        auto& icon = stageSelect->child<platform::classic::MovieClip>(iconPath);
        auto& bright = stageSelect->child<platform::gpu::DisplayObject>(std::string(buttonPath) + ".brightEffect");
        icon.setVisible(count > 0);
        bright.setVisible(count > 0);
        if (count <= 0) return;
        for (const char* field : {"numText", "numShadowText"}) {
            auto& text = icon.child<platform::gpu::TextField>(field);
            text.setText(std::to_string(count));
            util::TextUtil::changeFont(text, util::TextUtil::ROCKNROLL_FONT);
        }
    };
    show("powerUpNoticeIcon", "powerButton", village.checkAndCountNotice());
    int waiting = 0;
    for (int k = 0; k < challenge::date::ChallengeListKind2::COUNT; ++k) {
        auto record =
            challenges.get(challenge::date::ChallengeListKind2::of(challenge::date::ChallengeListKind2::Index(k)));
        // A kind without a record counts as nothing waiting.
        if (record && record->conditionFlag && !record->payFlag) ++waiting;
    }
    show("challengeNoticeIcon", "challengeButton", waiting);
}

// Draws a row's pictures into contents by stage kind and clear status. False means that the status
// does not fit the kind, for example TutorialDone on a normal stage; nothing has been added to
// contents in that case.
bool StageSelectSceneClipweaveView::fillRow(Sprite& contents, const mission::StageDetail& detail, int stageCount,
                                            challenge::date::ChallengeListPeek2& challenges) {
    // A record without type or status is treated as a normal stage not yet cleared; one without a
    // stage takes the title of index 0, the tutorial.
    const int type = indexOrDefault(detail.type, StageType::NormalStage);
    const int status = indexOrDefault(detail.clearStatus, StageClearStatus::None);
    const int declaration = detail.selectStage ? detail.selectStage->index() : 0;
    const std::string titleCell = ui::ScrollingList::numbered(ui::ScrollingList::ATLAS_DETAIL, declaration + 1);
    switch (type) {
        case StageType::NormalStage:
        case StageType::ExStage: {
            if (status == StageClearStatus::None) {
                scrollList.addImageToRendraSprite(contents, ATLAS_NUM_WHITE_BIG_EMPTY, {302, 42});
                scrollList.addImageToRendraSprite(contents, ATLAS_STAR_NONE, {16, 6});
                scrollList.addImageToRendraSprite(contents, ATLAS_NOTICE, {-10, -10});
            } else if (status == StageClearStatus::Cleared) {
                // The star compares these seconds with the target, limit included as in the
                // scene's checks: for a target of 60 a clear in 60 gives gold and one in 61
                // silver.
                const int32_t seconds = StageClearStatus::clearTime(detail.clearStatus).value_or(0);
                scrollList.addChildrenAsNumbers(contents, ATLAS_NUM_WHITE_BIG, seconds, {308, 46}, 16,
                                                TextTextureAlign::Right, 2);
                scrollList.addImageToRendraSprite(contents, ATLAS_CLEAR, {17, 60});
                scrollList.addImageToRendraSprite(
                    contents, seconds <= detail.targetTime ? ATLAS_STAR_GOLD : ATLAS_STAR_SILVER, {16, 6});
            } else {
                return false;
            }
            scrollList.addImageToRendraSprite(contents, titleCell, {124, 8});
            // Normal stages show their running number; extra stages have a fixed picture in the
            // same place and leave stageCount unused.
            if (type == StageType::NormalStage)
                scrollList.addChildrenAsNumbers(contents, ATLAS_NUM_WHITE_BIG, stageCount, {88, 12}, 13,
                                                TextTextureAlign::Center, 1, 0.9);
            else
                scrollList.addImageToRendraSprite(contents, ATLAS_NUM_WHITE_EXTRA, {88, 12});
            scrollList.addChildrenAsNumbers(contents, ATLAS_NUM_BLACK, detail.targetTime, {150, 48}, 11,
                                            TextTextureAlign::Right);
            return true;
        }
        case StageType::Tutorial:
            if (status == StageClearStatus::None) {
                scrollList.addImageToRendraSprite(contents, ATLAS_STAR_NONE, {16, 6});
                scrollList.addImageToRendraSprite(contents, ATLAS_NOTICE, {-10, -10});
            } else if (status == StageClearStatus::TutorialDone) {
                scrollList.addImageToRendraSprite(contents, ATLAS_STAR_GOLD, {16, 6});
                scrollList.addImageToRendraSprite(contents, ATLAS_CLEAR, {17, 60});
            } else {
                return false;
            }
            scrollList.addImageToRendraSprite(contents, titleCell, {124, 8});
            scrollList.addChildrenAsNumbers(contents, ATLAS_NUM_WHITE_BIG, stageCount, {88, 12}, 13,
                                            TextTextureAlign::Center, 1, 0.9);
            return true;
        case StageType::Endless:
        case StageType::Endless2: {
            if (status == StageClearStatus::None) {
                scrollList.addImageToRendraSprite(contents, ATLAS_NOTICE, {-16, -10});
            } else if (status == StageClearStatus::EndlessPlayed) {
                using challenge::date::ChallengeNumberKind2;
                // The kill count lives in the challenge list, not in the stage record, with a
                // separate number for each endless stage.
                const int32_t best = challenges.getNumber(
                    ChallengeNumberKind2::of(type == StageType::Endless ? ChallengeNumberKind2::EndlessStageHunt
                                                                        : ChallengeNumberKind2::EndlessStageHunt2));
                scrollList.addChildrenAsNumbers(contents, ATLAS_NUM_WHITE_BIG, best, {14, 46}, 16,
                                                TextTextureAlign::Left);
                // The picture follows the digits, which are 16 apart: a best of 125 has three, so
                // it stands at x 28 + 48 = 76.
                scrollList.addImageToRendraSprite(contents, ATLAS_KILLCOUNT,
                                                  {28.0 + 16 * util::IntegerUtil::countDigits(best), 46});
            } else {
                return false;
            }
            scrollList.addImageToRendraSprite(contents, titleCell, {60, 8});
            return true;
        }
        default: return false;
    }
}

// Builds the rows in declaration order and then moves the list to the latest stage. The atlas must
// be ready, since the button pictures are taken from it.
void StageSelectSceneClipweaveView::initStageSelectButton(mission::StageInfo& stageInfo,
                                                          challenge::date::ChallengeListPeek2& challenges) {
    auto& buttonLayer = *scrollList.stageSelectButtonLayer;
    // The old buttons are disposed first; otherwise a second call would lay new rows over them.
    buttonLayer.removeChildren(0, -1, true);
    stageSelectButtons.clear();
    googlePlayButton.reset();
    scrollList.prevTouchCoord = {};

    const auto latest = stageInfo.getLatestStage();
    // A missing picture stops here with its name instead of passing a null texture on to
    // Button::create().
    auto texture = [this](const char* name) {
        auto t = scrollList.atlas->getTexture(name);
        if (!t) throw std::runtime_error(std::string("the stage select's atlas has no picture ") + name);
        return t;
    };
    int rows = 0, latestRow = 0, stageCount = 0;
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const EnumValue stage = SelectStage::of(SelectStage::Index(i));
        auto detail = stageInfo.getStageStatus(stage);
        if (!detail || !detail->isAvailable) continue;
        // Counted before fillRow() can refuse the row, which is what keeps its place empty. An
        // unavailable stage has already been passed over and takes no place.
        const int row = ++rows;
        if (latest && latest->sameValue(stage)) latestRow = row;
        const int type = indexOrDefault(detail->type, StageType::NormalStage);
        const bool endless = type == StageType::Endless || type == StageType::Endless2;
        int count = 0;
        // The number is handed out before it is raised: a tutorial in first place gets 0 and the
        // normal stage after it 1. Extra and endless stages do not advance it.
        if (type == StageType::Tutorial || type == StageType::NormalStage) count = stageCount++;

        auto contents = Sprite::create();
        // A status that fits no case of the stage's kind leaves its place in the list empty.
        if (!fillRow(*contents, *detail, count, challenges)) continue;
        const char* up = endless                       ? ATLAS_BUTTON_EXTRA_UP
                         : type == StageType::Tutorial ? ATLAS_BUTTON_TUTORIAL_UP
                                                       : ATLAS_BUTTON_NORMAL_UP;
        const char* down = endless                       ? ATLAS_BUTTON_EXTRA_DOWN
                           : type == StageType::Tutorial ? ATLAS_BUTTON_TUTORIAL_DOWN
                                                         : ATLAS_BUTTON_NORMAL_DOWN;
        auto button = Button::create(texture(up), texture(down));
        button->addChild(contents);
        // Row 1 lies at the base plus the margin, row 3 two deltas further down.
        const double y = List::SELECT_BUTTON_BASE_Y + List::SELECT_BUTTON_DELTA_Y * (row - 1) + List::SCROLL_MARGIN_Y;
        button->setPosition(endless ? EXTRA_BUTTON_BASE_X : List::SELECT_BUTTON_BASE_X, y);
        // Rows start disabled; async() enables them once the waiting frames are over.
        button->setEnabled(false);
        buttonLayer.addChild(button);
        // Counts buttons, not places: if row 2 was left empty, row 3 gets index 1. The listeners
        // keep the index and look the entry up when called, because the vector may move its
        // elements as it grows.
        const size_t index = stageSelectButtons.size();
        stageSelectButtons.emplace_back(button, contents, detail);
        // A plain pointer, since a shared one inside the button's own listener would keep the
        // button alive through itself.
        Button* self = button.get();
        button->addEventListener(TouchEvent::TOUCH, [this, index, self](Event& e) {
            if (static_cast<TouchEvent&>(e).getTouch(*self, TouchPhase::Began) && index < stageSelectButtons.size())
                stageSelectButtons[index].callOnPressed();
        });
        button->addEventListener(Button::TRIGGERED, [this, index](Event&) { onTapStageButton(index); });

        if (endless) {
            // The leaderboard button takes the x of the normal rows; the endless row itself stands
            // at EXTRA_BUTTON_BASE_X beside it.
            auto leaderboard = Button::create(texture(ATLAS_BUTTON_GP_UP), texture(ATLAS_BUTTON_GP_DOWN));
            leaderboard->setPosition(List::SELECT_BUTTON_BASE_X, y);
            const bool first = type == StageType::Endless;
            leaderboard->addEventListener(Button::TRIGGERED, [this, first](Event&) {
                if (first)
                    onTapGPButton_endless1();
                else
                    onTapGPButton_endless2();
            });
            buttonLayer.addChild(leaderboard);
            googlePlayButton = leaderboard;
        }
    }

    buttonLayer.setPosition(List::SCROLL_LAYER_BASE_X, List::SCROLL_LAYER_BASE_Y);
    // The range follows the number of places, empty ones included, and is set before the list is
    // moved. If the latest stage is not among the rows, latestRow is still 0 and the position
    // asked for is 544.
    scrollList.scrollRange = List::scrollRangeFor(rows);
    // The latest stage's row starts 469 down the screen, with the rows before it above.
    scrollList.moveButtonLayerTo(544 - List::SELECT_BUTTON_DELTA_Y * latestRow);
    scrollList.listenTo(layer);
}

// A tutorial not yet done goes straight to the story. Other rows, a finished tutorial among them,
// send their stage and leave cost and road to the scene.
void StageSelectSceneClipweaveView::onTapStageButton(size_t row) {
    if (scrollList.scrollState != ScrollState::Pressed || row >= stageSelectButtons.size()) return;
    const auto& detail = *stageSelectButtons[row].data;
    if (!detail.selectStage) return;
    const bool tutorialNotDone =
        indexOrDefault(detail.type, StageType::NormalStage) == StageType::Tutorial &&
        indexOrDefault(detail.clearStatus, StageClearStatus::None) != StageClearStatus::TutorialDone;
    if (tutorialNotDone)
        send(SeKind::of(SeKind::Button01), Input::of(Input::ToStory));
    else
        send(SeKind::of(SeKind::Button03), Input::changeStageSceneButton(*detail.selectStage));
}

// Builds the screen in one go, called by async() when the counter is 2. The order matters: the
// atlas must be filled before the rows take pictures from it, and stageSelect must exist before
// arrows, wrappers and listeners look up its children.
void StageSelectSceneClipweaveView::init() {
    stageSelect = ui::EmbeddedClips::create(SCREEN_CLIP);
    // The background is shared with other scenes and is built anew just when it is gone, as after
    // entering a stage.
    if (!bgAnimation->isAvailable()) bgAnimation->init();
    bgSprite = bgAnimation->getSprite();
    // From here on send() works on the view's own manager, so the reset() it makes after a request
    // is not called on the absorbed one.
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);

    auto& record = *globalStatus->saveData;
    readyTextureAtlas(*record.stageInfo);
    scrollList.buildPane();
    scrollList.setArrows(stageSelect->child<platform::gpu::DisplayObject>("scrollArrowUp"),
                         stageSelect->child<platform::gpu::DisplayObject>("scrollArrowDown"));
    // Handed to the list to switch what can be tapped. Either way the contents go back to (0, 0),
    // so a drag that began on a row does not leave it looking pressed.
    scrollList.setTappablesEnabled = [this](bool enabled) {
        for (auto& row : stageSelectButtons) row.callOnReleased();
        setRowsEnabled(enabled);
        if (googlePlayButton) googlePlayButton->setEnabled(enabled);
    };
    gear.disposeTask(
        [this] {
            // The rows, their pictures and their listeners; the background is not ours to end.
            stageSelectButtons.clear();
            googlePlayButton.reset();
            // Comes last, after the view has let go of its references to the rows and the
            // leaderboard button.
            scrollList.dispose();
        },
        LATTIX_POS);
    initStageSelectButton(*record.stageInfo, *record.challengeList);

    using platform::classic::MovieClip;
    // child() gives a reference; shared_from_this() makes an owning pointer of it, which the
    // wrappers and listeners can keep.
    auto clipAt = [this](const char* path) {
        auto& clip = stageSelect->child<MovieClip>(path);
        return std::static_pointer_cast<MovieClip>(clip.shared_from_this());
    };
    powerUpButtonWrapper = std::make_unique<ui::ButtonClipWrapper>(clipAt("powerButton"));
    challengeButtonWrapper = std::make_unique<ui::ButtonClipWrapper>(clipAt("challengeButton"));
    gear.disposeTask(
        [this] {
            powerUpButtonWrapper.reset();
            challengeButtonWrapper.reset();
        },
        LATTIX_POS);
    // The badges stay hidden until notice() has counts for them; the arrows are left to the list,
    // which received them above.
    for (const char* hidden : {"scrollArrowUp", "scrollArrowDown", "powerUpNoticeIcon", "challengeNoticeIcon"})
        stageSelect->child<platform::gpu::DisplayObject>(hidden).setVisible(false);

    using platform::classic::MouseEvent;
    // type is kept as a plain pointer for the dispose task, so it has to be a string that outlives
    // the view, as the MouseEvent constants do; path is used at once.
    auto listen = [this, &clipAt](const char* path, const char* type, std::function<void()> action) {
        auto clip = clipAt(path);
        auto id = clip->addEventListener(type, [action = std::move(action)](Event&) { action(); });
        // The task holds the clip, so the listener can still be removed after the clip has left
        // the layer.
        gear.disposeTask([clip, type, id] { clip->removeEventListener(type, id); }, LATTIX_POS);
    };
    listen("backButton1", MouseEvent::CLICK, [this] { changeTitleSelectSceneButton_click(); });
    listen("configButton", MouseEvent::CLICK, [this] { changeGameOptionSceneButton_click(); });
    // These two act as soon as the button is pressed, the two above on a complete click.
    listen("powerButton", MouseEvent::MOUSE_DOWN, [this] { changePowerButton_click(); });
    listen("challengeButton", MouseEvent::MOUSE_DOWN, [this] { changeChallengeButton_click(); });
    extensions::Velmora::showBanner(1);
}

// The first button declines and the second accepts, the reverse of stageConsumptionSelection(), so
// the callbacks must not be swapped to match it.
void StageSelectSceneClipweaveView::guideToReview() {
    auto viewHook = hook;
    auto dialog = dialog::TwoButtonDialog::create(
        "恭喜通關", "如果感興趣的話\n請評論",
        [viewHook] { viewHook->viewInput(Input::of(Input::CloseGuideToReview), LATTIX_POS); },
        [viewHook] { viewHook->viewInput(Input::of(Input::JumpToReview), LATTIX_POS); }, "現在不行", "OK",
        dialog::TwoButtonDialogType::Normal);
    openDialog(dialog);
}

void StageSelectSceneClipweaveView::draw() { scrollList.draw(); }

// The scene marks this notice as shown when it orders it, not when the button is tapped.
void StageSelectSceneClipweaveView::descriptionOfChange() {
    auto viewHook = hook;
    auto dialog = dialog::OneButtonDialog::create(
        "操作變更提醒", "手榴弾的使用方法已變更。\n按住角色向上方滑動\n即可投擲",
        [viewHook] { viewHook->viewInput(Input::of(Input::CloseDescriptionOfChange), LATTIX_POS); }, "OK",
        dialog::OneButtonDialogType::Normal);
    openDialog(dialog);
}

// Serves the back button on the screen and, through run(), the device's back key.
void StageSelectSceneClipweaveView::changeTitleSelectSceneButton_click() {
    send(SeKind::of(SeKind::SysCance), Input::of(Input::ChangeTitleSceneButton));
}

void StageSelectSceneClipweaveView::changePowerButton_click() {
    send(SeKind::of(SeKind::Button01), Input::of(Input::ChangePowerUpSceneButton));
}

void StageSelectSceneClipweaveView::changeGameOptionSceneButton_click() {
    send(SeKind::of(SeKind::Button01), Input::of(Input::ChangeGameOptionSceneButton));
}

void StageSelectSceneClipweaveView::changeChallengeButton_click() {
    send(SeKind::of(SeKind::Button01), Input::of(Input::ChangeChallengeSelectSceneButton));
}

// Drives start-up and later waits by one counter. Below 2 it just counts, while the loading image
// stands; 2 builds the screen, 3 shows it, and above 10 the rows are released if the state is
// NotReady. After that the count rises without effect until waitInputForFewFrames() sets it back,
// which the reference makes visible here.
void StageSelectSceneClipweaveView::async() {
    int& frameCount = scrollList.frameCount;
    if (frameCount > 10 && scrollList.scrollState == ScrollState::NotReady) {
        scrollList.scrollState = ScrollState::Released;
        setRowsEnabled(true);
    } else if (frameCount == 3) {
        // Shown before it is reported: the scene may answer DrawComplete with dialogs at once, and
        // these open on flashLayer, which is hidden until this call.
        showRendraViewOnUIReady();
        hook->viewInput(Input::of(Input::DrawComplete), LATTIX_POS);
        ++frameCount;
    } else if (frameCount == 2) {
        init();
        showFlashViewOnUIReady();
        ++frameCount;
    } else {
        ++frameCount;
    }
}

// Covers the stage rows alone; the leaderboard button is switched by the callback given to the
// list in init().
void StageSelectSceneClipweaveView::setRowsEnabled(bool enabled) {
    for (auto& row : stageSelectButtons) row.button->setEnabled(enabled);
}

void StageSelectSceneClipweaveView::send(const EnumValue& se, const EnumValue& input) {
    // Every press sounds, however many came in this frame.
    soundManager->seRequest(se);
    soundManager->reset();
    // Comes last because the scene may answer with a change of scene, which ends this view and its
    // sound manager.
    hook->viewInput(input, LATTIX_POS);
}

}  // namespace sproutfall::scene::stageSelect
