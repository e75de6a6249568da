/*
 * Builds a result overlay when its gear runs, then moves it on by one frame per draw call. run
 * makes the wrapper first and hangs the timeline picture, the texts and the buttons on it, with
 * texts and buttons still hidden. draw advances the playhead, hands its frame to the picture and
 * reveals what is due at that frame; the count-up then rewrites the total through setText. The
 * gear must have run before the first draw, which uses the picture and the OK button without a
 * null check.
 */
#include "sproutfall/scene/battle/GameResultClipweaveView.h"

#include "platform/gpu/Texture.h"
#include "sproutfall/clipweave/SectionKind.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::battle {

using clipweave::Section;
using clipweave::SectionKind;
using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;
using util::SeKind;

namespace {

// One section, played once: a lastFrame of 60 gives frames 1 to 60.
clipweave::util::SectionList onceOver(int32_t lastFrame) {
    return {std::make_shared<Section>("result", SectionKind::once(), 1, lastFrame)};
}

}  // namespace

// The total is added unsigned so that an overflow wraps instead of being undefined: 2147483647
// plus 1 gives a negative total, which the count-up settles on its first step.
GameResultClipweaveView::GameResultClipweaveView(platform::gpu::SpritePtr layer_, std::string key_,
                                                 const Layout& layout_, std::vector<std::string> texts_, int32_t score,
                                                 int32_t bonus, std::function<void()> sureCallback_,
                                                 std::function<void()> twitCallBack_)
    : layer(std::move(layer_)),
      sureCallback(std::move(sureCallback_)),
      twitCallBack(std::move(twitCallBack_)),
      playhead(onceOver(layout_.lastFrame)),
      totalScore(int32_t(uint32_t(score) + uint32_t(bonus))),
      key(std::move(key_)),
      layout(layout_),
      initialTexts(std::move(texts_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] {
        gpuOperator = nullptr;
        soundManager = nullptr;
    });
}

void GameResultClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    // Stays null without a total; countUpStep, its one user, is skipped in that case.
    if (layout.total) soundManager = gear.absorb<util::SoundManager>(LATTIX_POS);

    wrapper = platform::gpu::Sprite::create();
    layer->addChild(wrapper);
    // The task holds its own reference, so it removes this very sprite whatever the member points
    // to by then.
    auto shown = wrapper;
    gear.disposeTask([shown] { shown->removeFromParent(true); }, LATTIX_POS);

    // A fresh tree of its own, not one of the battle's pooled displays.
    display = std::dynamic_pointer_cast<Container>(gpuOperator->create(key));
    if (!display) throw std::runtime_error("the result picture is not a container: " + key);
    wrapper->addChild(display);
    auto tree = display;
    gear.disposeTask([tree] { tree->removeFromParent(true); }, LATTIX_POS);

    // Each layout text needs an entry in initialTexts at the same index; a shorter list would be
    // read past its end.
    for (size_t i = 0; i < layout.texts.size(); ++i) {
        const TextSpec& spec = layout.texts[i];
        platform::text::TextFormat format;
        format.size = spec.size;
        format.color = spec.color;
        auto field = platform::gpu::TextField::create(10, 10, "", format);
        field->setAutoSize(platform::gpu::TextAutoSize::Both);
        field->setTouchable(false);
        field->setVisible(false);
        // Stored before setText, which looks the field up by index.
        texts.push_back(field);
        setText(i, initialTexts[i]);
        field->setY(spec.y);
        wrapper->addChild(field);
        gear.disposeTask([field] { field->removeFromParent(true); }, LATTIX_POS);
    }

    countUp = 0;
    finished = false;

    if (layout.total) shareButton = makeButton(SHARE_BUTTON_UP, SHARE_BUTTON_DOWN, layout.shareX, &twitCallBack);
    okButton = makeButton(OK_BUTTON_UP, OK_BUTTON_DOWN, layout.okX, &sureCallback);
}

platform::gpu::ButtonPtr GameResultClipweaveView::makeButton(const char* up, const char* down, double x,
                                                             std::function<void()>* callback) {
    auto texture = [this](const char* name) {
        auto t = gpuOperator->manager.getTexture(name);
        if (!t) throw std::runtime_error(std::string("the result button's picture is missing: ") + name);
        return t;
    };
    auto button = platform::gpu::Button::create(texture(up), texture(down));
    button->setPosition(x, layout.buttonY);
    button->setVisible(false);
    // The listener keeps a pointer to the member, not a copy of the function, so it calls whatever
    // the member holds at the tap and ignores an empty one.
    button->addEventListener(platform::gpu::Button::TRIGGERED, [callback](platform::runtime::Event&) {
        if (*callback) (*callback)();
    });
    wrapper->addChild(button);
    gear.disposeTask(
        [button] {
            // Dropping the listeners ends the button's use of a pointer into this view.
            button->removeEventListeners();
            button->removeFromParent(true);
        },
        LATTIX_POS);
    return button;
}

void GameResultClipweaveView::setText(size_t index, const std::string& text) {
    auto& field = *texts[index];
    const TextSpec& spec = layout.texts[index];
    field.setText(text);
    // Text and font both affect the width, so they are set before a right-aligned field is placed:
    // a right edge at 300 and a width of 40 put x at 260.
    util::TextUtil::changeFont(field, util::TextUtil::ROCKNROLL_FONT);
    field.setX(spec.rightEdge ? spec.x - field.width() : spec.x);
}

void GameResultClipweaveView::draw() {
    playhead.advanceFrame();
    const int32_t f = playhead.currentFrame;
    display->update(f);
    // Frames are matched by equality, so a text whose frame the playhead never lands on stays
    // hidden.
    for (size_t i = 0; i < layout.texts.size(); ++i)
        if (layout.texts[i].frame == f) texts[i]->setVisible(true);
    if (f == layout.buttonFrame) {
        if (shareButton) shareButton->setVisible(true);
        okButton->setVisible(true);
    }
    if (layout.total) countUpStep();
}

// With a total of 30 the text reads 0, 13 and 26 on three frames; then v is 39 and the fourth sets
// exactly 30. The sound is requested when countUp divides by 4, so here only the first step ticks.
void GameResultClipweaveView::countUpStep() {
    const int32_t f = playhead.currentFrame;
    const int32_t from = layout.texts[*layout.total].frame;
    // 32-bit like the total it runs up to.
    const int32_t v = int32_t(uint32_t(TOTAL_SCORE_DISPLAY_UP_NUMBER) * uint32_t(countUp));
    // countUp stays 0 until the text's frame comes, which makes a positive total wait. A total of
    // zero or less takes the other branch at once, while its text is still hidden.
    if (f >= from && v < totalScore) {
        setText(*layout.total, std::to_string(v));
        if (countUp % 4 == 0) soundManager->seRequest(SeKind::of(SeKind::ResultScoreCountup));
        // Each tick is a request of its own, never merged with the one before.
        soundManager->reset();
        ++countUp;
    } else if (!finished && totalScore <= v) {
        setText(*layout.total, std::to_string(totalScore));
        if (countUp % 4 == 0) soundManager->seRequest(SeKind::of(SeKind::ResultScoreCountup));
        soundManager->reset();
        // countUp no longer moves here, so without this flag the final text would be set again on
        // every later frame.
        finished = true;
    }
}

// May be called before run, when there is no wrapper yet; the call then has no effect.
void GameResultClipweaveView::changeVisible(bool visible) {
    if (wrapper) wrapper->setVisible(visible);
}

}  // namespace sproutfall::scene::battle
