/*
 * Builds and runs the list screen over two layers, turning taps into inputs sent through the hook
 * and changing no challenge record itself. Control enters by run, which makes the clip, sounds and
 * back key; initView then makes the atlas and the pane, and updateView fills the pane with rows
 * and may run again at any later rebuild. The shared state is the scroll state: async moves it out
 * of NotReady, a rebuild resets it, and a tap counts only while it is Pressed. What run and
 * initView make is given back through dispose tasks registered beside it.
 */
#include "sproutfall/scene/challenge/ChallengeSelectSceneClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/TouchEvent.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneInput.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::challenge {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using date::ChallengeList2Content;
using date::ChallengeListKind2;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using platform::classic::MouseEvent;
using platform::classic::MovieClip;
using platform::gpu::Button;
using platform::gpu::Sprite;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;
using ui::ScrollState;
using ui::TextTextureAlign;
using util::SeKind;
using Input = ChallengeSelectSceneInput;
using List = ui::ScrollingList;

// Nothing in this class calls these three handlers or assigns bgAnimation; both are bound here. As
// the background is absorbed rather than made here, the view takes it off its layer at the end and
// does not dispose it.
LATTIX_GEAR_META_TABLE(ChallengeSelectSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("bgAnimation", &ChallengeSelectSceneClipweaveView::bgAnimation),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &ChallengeSelectSceneClipweaveView::run),
                       M::handler("async",
                                  ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::AsyncUpdate),
                                  &ChallengeSelectSceneClipweaveView::async),
                       M::handler("draw", ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::Draw),
                                  &ChallengeSelectSceneClipweaveView::draw))

bool ChallengeSelectSceneClipweaveView::claimable(const date::ChallengeListDate& record) {
    // A record with payFlag but no conditionFlag is not claimable, and updateView draws it as not
    // met.
    return record.conditionFlag && !record.payFlag;
}

// Must come before initView, which looks up children of sceneClip, and before any click, as sound
// uses soundManager unchecked.
void ChallengeSelectSceneClipweaveView::run() {
    sceneClip = ui::EmbeddedClips::create(SCREEN_CLIP);
    flashLayer->addChild(sceneClip);
    // The back key takes the same path as the back button, so both sound and send the same input.
    backKeyAction = std::make_shared<device::BackKeyAction>([this] { onClickBackButton(); });
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);
    // Touches stay off until async has counted its updates; the dispose task turns them on again
    // for the next view.
    layer->setTouchable(false);
    // Copies of the layer handles, so that the task below does not reach through this view for
    // them.
    auto game = layer;
    auto classic = flashLayer;
    gear.disposeTask(
        [game, classic] {
            // The shared layers as the next view expects them, even when this one ends before
            // its list was ready: the background is taken off, not ended.
            game->removeChildren();
            game->setTouchable(true);
            classic->removeChildren();
        },
        LATTIX_POS);
}

void ChallengeSelectSceneClipweaveView::listen(const char* name, void (ChallengeSelectSceneClipweaveView::*handler)()) {
    // Holding the clip by shared pointer keeps it alive until the dispose task has removed the
    // listener, even if the screen clip has already let it go. The listener captures this view, so
    // it must not outlive it.
    auto clip = std::static_pointer_cast<MovieClip>(sceneClip->child<MovieClip>(name).shared_from_this());
    const auto id = clip->addEventListener(MouseEvent::CLICK, [this, handler](auto&) { (this->*handler)(); });
    gear.disposeTask([clip, id] { clip->removeEventListener(MouseEvent::CLICK, id); }, LATTIX_POS);
}

void ChallengeSelectSceneClipweaveView::initView(date::ChallengeListPeek2&, const powerUp::data::VillageStateusPeek&) {
    lightEffect = std::make_unique<ui::ButtonUpEffect>(*flashLayer);
    gear.disposeTask([this] { lightEffect.reset(); }, LATTIX_POS);

    // Draws one cell per challenge kind ahead of time, so a rebuild of the rows places ready
    // pictures instead of laying out text again.
    scrollList.readyTextureAtlas(PARTS_CLIP, ATLAS_DESCRIPTION_ITEM, "ChallengeSelectButtonAtlus",
                                 ChallengeListKind2::COUNT, [](int k) {
                                     const EnumValue kind = ChallengeListKind2::of(ChallengeListKind2::Index(k));
                                     auto cell = ui::EmbeddedClips::create(TITLE_CELL_CLIP);
                                     auto& title = cell->child<platform::gpu::TextField>("challengeTitle");
                                     title.setText(ChallengeList2Content::backTitle(kind));
                                     util::TextUtil::changeFont(title, util::TextUtil::ROCKNROLL_FONT);
                                     auto& norma = cell->child<platform::gpu::TextField>("norma");
                                     norma.setText(ChallengeList2Content::backCondition(kind));
                                     util::TextUtil::changeFont(norma, util::TextUtil::ROCKNROLL_FONT);
                                     return cell;
                                 });
    gear.disposeTask(
        [this] {
            // The rows let go of their buttons before the list they stand in is disposed.
            stageSelectButtons.clear();
            scrollList.dispose();
        },
        LATTIX_POS);

    // The background may come already initialised, so init runs only when needed. Index 0 puts it
    // beneath the list's pane; with no sprite the list simply has no background.
    if (!bgAnimation->isAvailable()) bgAnimation->init();
    if (const auto& bg = bgAnimation->getSprite()) layer->addChildAt(bg, 0);
    scrollList.buildPane();
    scrollList.addPaneTo(*layer);

    auto& up = sceneClip->child<platform::gpu::DisplayObject>("scrollArrowUp");
    auto& down = sceneClip->child<platform::gpu::DisplayObject>("scrollArrowDown");
    up.setVisible(false);
    down.setVisible(false);
    scrollList.setArrows(up, down);
    // Rows that are not met or are paid are skipped, so switching the list back on cannot enable
    // them. The record's flags are read at the time of the call, not when the row was built.
    scrollList.setTappablesEnabled = [this](bool enabled) {
        for (auto& row : stageSelectButtons) {
            if (!claimable(*row.data)) continue;
            row.callOnReleased();
            row.button->setEnabled(enabled);
        }
    };
    listen("backButton1", &ChallengeSelectSceneClipweaveView::onClickBackButton);
    listen("trophyButton", &ChallengeSelectSceneClipweaveView::onClickTrophyButton);
}

void ChallengeSelectSceneClipweaveView::updateView(date::ChallengeListPeek2& list,
                                                   const powerUp::data::VillageStateusPeek& status) {
    auto& buttonLayer = *scrollList.stageSelectButtonLayer;
    // Old buttons and their row entries go together: a listener finds its entry by index, and an
    // index must not lead to a row of another build.
    buttonLayer.removeChildren(0, -1, true);
    stageSelectButtons.clear();
    scrollList.prevTouchCoord = {};
    // A rebuild ends a drag or a fling; the list keeps its place.
    if (scrollList.scrollState != ScrollState::NotReady) scrollList.scrollState = ScrollState::Released;

    // A missing picture stops the build with its name in the error, rather than passing an empty
    // texture on to a button.
    auto texture = [this](const char* name) {
        auto t = scrollList.atlas->getTexture(name);
        if (!t) throw std::runtime_error(std::string("the challenge list's atlas has no picture ") + name);
        return t;
    };
    for (int i = 0; i < ChallengeListKind2::COUNT; ++i) {
        const EnumValue kind = ChallengeListKind2::of(ChallengeListKind2::Index(i));
        auto record = list.get(kind);
        if (!record) throw std::runtime_error("the challenge list has no record of " + kind.name());
        const bool met = record->conditionFlag;
        // The row has three looks: not met, claimable (met and not paid) and paid. Only the
        // claimable one gets a separate pressed picture.
        const bool paid = met && record->payFlag;
        auto button = met && !paid
                          ? Button::create(texture(ATLAS_BUTTON_COMPLETE_UP), texture(ATLAS_BUTTON_COMPLETE_DOWN))
                          : Button::create(texture(met ? ATLAS_BUTTON_PAID : ATLAS_BUTTON_NOTYET));
        button->setEnabled(met && !paid);
        // Full alpha keeps disabled rows undimmed; their state is shown by the picture and the
        // number's colour.
        button->setAlphaWhenDisabled(1);
        auto contents = Sprite::create();
        if (!(met && !paid)) contents->setPosition(4, 4);
        // Kinds count from 0 but rows are numbered from 1, so the kind at index 0 shows picture
        // and number 1.
        scrollList.addImageToRendraSprite(*contents, List::numbered(List::ATLAS_DETAIL, i + 1), {124, 0});
        scrollList.addChildrenAsNumbers(*contents, ATLAS_NUM_WHITE_BIG, i + 1, {88, 13}, 13, TextTextureAlign::Center,
                                        1, 0.9);
        scrollList.addChildrenAsNumbers(*contents,
                                        !met   ? ATLAS_NUM_YELLOW
                                        : paid ? ATLAS_NUM_WHITE
                                               : ATLAS_NUM_RED,
                                        ChallengeList2Content::backPay(kind), {206, 59}, 11, TextTextureAlign::Right);
        // onTapRow repeats this sum, plus 40, to place the light; the two must change together.
        button->setPosition(List::SELECT_BUTTON_BASE_X,
                            List::SELECT_BUTTON_BASE_Y + List::SCROLL_MARGIN_Y + List::SELECT_BUTTON_DELTA_Y * i);
        button->addChild(contents);
        buttonLayer.addChild(button);
        // Taken before the row is added, so it is the new row's own place. The listeners keep the
        // index and not a reference, because the vector may move its elements as it grows.
        const size_t index = stageSelectButtons.size();
        stageSelectButtons.emplace_back(button, contents, record);
        // A plain pointer, since a shared one held by the button's own listener would keep the
        // button alive for ever.
        Button* self = button.get();
        button->addEventListener(TouchEvent::TOUCH, [this, index, self](auto& e) {
            if (static_cast<TouchEvent&>(e).getTouch(*self, TouchPhase::Began) && index < stageSelectButtons.size())
                stageSelectButtons[index].callOnPressed();
        });
        button->addEventListener(Button::TRIGGERED, [this, index, kind](auto&) { onTapRow(index, kind); });
    }
    scrollList.scrollRange = List::scrollRangeFor(ChallengeListKind2::COUNT);
    scrollList.listenTo(layer);

    auto& liter = sceneClip->child<platform::gpu::TextField>("currentLiter");
    liter.setText(std::to_string(status.getCurrentLiter()));
    util::TextUtil::changeFont(liter, util::TextUtil::ROCKNROLL_FONT);
}

void ChallengeSelectSceneClipweaveView::onTapRow(size_t row, const EnumValue& kind) {
    // A trigger that arrives while the list is in another state, such as NotReady or Released, is
    // no tap and claims nothing.
    if (scrollList.scrollState != ScrollState::Pressed) return;
    // Where the row stands now: the claim rebuilds the rows before the light starts.
    const double y = scrollList.stageSelectButtonLayer->y() + List::SELECT_BUTTON_BASE_Y + List::SCROLL_MARGIN_Y +
                     List::SELECT_BUTTON_DELTA_Y * double(row) + 40;
    sound(SeKind::of(SeKind::Button02));
    hook->viewInput(Input::selectToPayLiter(kind), LATTIX_POS);
    if (lightEffect) lightEffect->playAt(120, y);
}

// Counting from 0, the first eleven calls raise frameCount to 11; the twelfth finds it above
// READY_AFTER and opens the list. Later calls return at once. This is why updateView leaves
// NotReady alone: changing it early would end the count before touches were enabled.
void ChallengeSelectSceneClipweaveView::async() {
    if (scrollList.scrollState != ScrollState::NotReady) return;
    if (scrollList.frameCount <= READY_AFTER) {
        ++scrollList.frameCount;
        return;
    }
    scrollList.scrollState = ScrollState::Released;
    layer->setTouchable(true);
}

// Frames may be drawn before initView has built the button layer; those are passed over.
void ChallengeSelectSceneClipweaveView::draw() {
    if (scrollList.stageSelectButtonLayer) scrollList.draw();
}

void ChallengeSelectSceneClipweaveView::sound(const EnumValue& se) {
    // Every tap sounds, however many came in this frame.
    soundManager->seRequest(se);
    soundManager->reset();
}

void ChallengeSelectSceneClipweaveView::onClickBackButton() {
    sound(SeKind::of(SeKind::SysCance));
    hook->viewInput(Input::of(Input::ChangeStageSelectScene), LATTIX_POS);
}

void ChallengeSelectSceneClipweaveView::onClickTrophyButton() {
    sound(SeKind::of(SeKind::Button01));
    hook->viewInput(Input::of(Input::PressTrophyButton), LATTIX_POS);
}

}  // namespace sproutfall::scene::challenge
