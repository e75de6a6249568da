/*
 * Turns frames and raw pointer positions into events on display objects. Each pointer call finds
 * its target, settles the roll-over state through changeOver, and only then sends its own mouse
 * event, so listeners see rollOver before a press or move. The weakly held press and over targets
 * link one call to the next. Frame and mouse dispatches run inside the caller's guard; focus and
 * typing events are dispatched directly.
 */
#include "platform/classic/ClassicStage.h"

#include <vector>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/MovieClip.h"

namespace platform::classic {

namespace {

// Lists a parent before its children, and the shared pointers keep each object alive until the
// frame ends, even if a listener removes it.
void collect(const gpu::DisplayObjectPtr& o, std::vector<gpu::DisplayObjectPtr>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<gpu::DisplayObjectContainer*>(o.get()))
        for (const auto& child : c->children()) collect(child, out);
}

// The object and its parents below the stage: the stage itself is never rolled over.
std::vector<gpu::DisplayObject*> chainOf(gpu::DisplayObject* o) {
    std::vector<gpu::DisplayObject*> chain;
    for (; o && o->parent(); o = o->parent()) chain.push_back(o);
    return chain;
}

bool inChain(const std::vector<gpu::DisplayObject*>& chain, const gpu::DisplayObject* o) {
    for (auto* c : chain)
        if (c == o) return true;
    return false;
}

}  // namespace

void ClassicStage::enterFrame(const runtime::EntryGuard& guard) {
    // Taken first, so what the listeners add or remove takes part from the next frame.
    std::vector<gpu::DisplayObjectPtr> all;
    collect(shared_from_this(), all);
    // All timelines advance before the first listener runs, so listeners find every listed clip
    // already on its new frame.
    for (const auto& o : all)
        if (auto* clip = dynamic_cast<MovieClip*>(o.get())) guard([&] { clip->advanceTimeline(); });
    for (const auto& o : all) {
        if (!o->hasEventListener(ENTER_FRAME)) continue;
        guard([&] {
            runtime::Event e(ENTER_FRAME);
            o->dispatchEvent(e);
        });
    }
}

gpu::DisplayObjectPtr ClassicStage::targetAt(double x, double y) {
    gpu::DisplayObject* hit = hitTest({x, y});
    // Falls back to the stage, so callers never get a null target.
    return hit ? hit->shared_from_this() : shared_from_this();
}

void ClassicStage::send(const gpu::DisplayObjectPtr& to, const char* type, double x, double y, bool bubbles,
                        const runtime::EntryGuard& guard) {
    guard([&] {
        MouseEvent e(type, x, y, bubbles);
        to->dispatchEvent(e);
    });
}

// Sends rollOut from the innermost object outwards, then rollOver from the outermost inwards,
// skipping parents common to both chains. Going from clip B to clip C inside the same A, B gets
// rollOut, C gets rollOver and A gets nothing. An expired old target gives an empty chain, so only
// rollOver is sent.
void ClassicStage::changeOver(const gpu::DisplayObjectPtr& now, double x, double y, const runtime::EntryGuard& guard) {
    const auto before = overTarget_.lock();
    if (now == before) return;
    const auto oldChain = chainOf(before.get());
    const auto newChain = chainOf(now.get());
    for (gpu::DisplayObject* o : oldChain)
        if (!inChain(newChain, o)) send(o->shared_from_this(), MouseEvent::ROLL_OUT, x, y, false, guard);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, *it)) send((*it)->shared_from_this(), MouseEvent::ROLL_OVER, x, y, false, guard);
    overTarget_ = now;
    handCursor_ = false;
    for (gpu::DisplayObject* o : newChain)
        if (auto* clip = dynamic_cast<MovieClip*>(o); clip && clip->buttonMode()) handCursor_ = true;
}

void ClassicStage::pointerDown(double x, double y, const runtime::EntryGuard& guard) {
    auto target = targetAt(x, y);
    changeOver(target, x, y, guard);
    downTarget_ = target;
    auto field = std::dynamic_pointer_cast<gpu::TextField>(target);
    // A press on anything but an input field takes the focus away, and this happens before
    // mouseDown is sent.
    setFocus(field && field->isInput() ? field : nullptr);
    send(target, MouseEvent::MOUSE_DOWN, x, y, true, guard);
}

void ClassicStage::pointerMove(double x, double y, const runtime::EntryGuard& guard) {
    auto target = targetAt(x, y);
    changeOver(target, x, y, guard);
    send(target, MouseEvent::MOUSE_MOVE, x, y, true, guard);
}

void ClassicStage::pointerUp(double x, double y, const runtime::EntryGuard& guard) {
    auto target = targetAt(x, y);
    changeOver(target, x, y, guard);
    // The press is forgotten before any listener runs, while the local pointer keeps its object
    // alive. A click follows mouseUp only if press and release hit the same object.
    auto down = downTarget_.lock();
    downTarget_.reset();
    send(target, MouseEvent::MOUSE_UP, x, y, true, guard);
    if (down && down == target) send(target, MouseEvent::CLICK, x, y, true, guard);
}

void ClassicStage::setFocus(const std::shared_ptr<gpu::TextField>& field) {
    if (field == focus_) return;
    auto old = std::move(focus_);
    focus_ = field;
    if (old) {
        old->setFocused(false);
        runtime::Event e(FOCUS_OUT, true);
        old->dispatchEvent(e);
    }
    if (focus_) {
        focus_->setFocused(true);
        runtime::Event e(FOCUS_IN, true);
        focus_->dispatchEvent(e);
    }
    const bool typing = focus_ && focus_->isInput();
    // The switch is told only of a change: moving between two input fields gives true on both
    // sides and makes no call, while leaving an input field for none calls it with false.
    if (textInputSwitch_ && bool(old && old->isInput()) != typing) textInputSwitch_(typing);
}

void ClassicStage::textInput(const std::string& utf8) {
    // A field taken off this stage may still hold the focus, but it gets no more typing.
    if (!focus_ || !focus_->isInput() || focus_->stage() != this) return;
    focus_->insertText(utf8);
    runtime::Event e(CHANGE, true);
    focus_->dispatchEvent(e);
}

void ClassicStage::backspace() {
    if (!focus_ || !focus_->isInput() || focus_->stage() != this) return;
    focus_->deleteBackward();
    runtime::Event e(CHANGE, true);
    focus_->dispatchEvent(e);
}

}  // namespace platform::classic
