/*
 * Turns the phases of a touch into a pressed state, a picture and an event. create() adds the
 * picture as a child and registers onTouch(), which passes each change of state to setDown(). That
 * method alone writes the state after construction and picks the texture to match.
 */
#include "platform/gpu/Button.h"

#include <stdexcept>

#include "platform/gpu/TouchEvent.h"

namespace platform::gpu {

std::shared_ptr<Button> Button::create(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState) {
    auto b = std::shared_ptr<Button>(new Button(std::move(upState), std::move(downState)));
    b->addChild(b->body_);
    Button* self = b.get();
    // The listener holds a plain pointer: a shared one, stored inside the button itself, would
    // keep it alive.
    b->addEventListener(TouchEvent::TOUCH, [self](runtime::Event& e) { self->onTouch(e); });
    return b;
}

Button::Button(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down)
    : up_(std::move(up)), downTexture_(std::move(down)) {
    if (!up_) throw std::invalid_argument("a button needs an up texture");
    body_ = Image::create(up_);
    // Whatever part of it is hit, the button is the touched object.
    setTouchGroup(true);
}

void Button::setEnabled(bool e) {
    enabled_ = e;
    // onTouch() ignores touches while disabled, so a press held now would otherwise leave the down
    // picture showing.
    if (!e) setDown(false);
}

void Button::setUpState(std::shared_ptr<Texture> t) {
    if (!t) throw std::invalid_argument("a button needs an up texture");
    up_ = std::move(t);
    // Setting the same state again picks the texture anew, so the change shows even during a
    // press.
    setDown(down_);
}

void Button::setDownState(std::shared_ptr<Texture> t) {
    downTexture_ = std::move(t);
    setDown(down_);
}

void Button::setDown(bool d) {
    down_ = d;
    body_->setTexture(d && downTexture_ ? downTexture_ : up_);
}

void Button::onTouch(runtime::Event& e) {
    auto& event = static_cast<TouchEvent&>(e);
    if (!enabled_) return;
    const Touch* touch = event.getTouch(*this);
    if (!touch) {
        // The pointer hovered away.
        if (down_) setDown(false);
        return;
    }
    auto over = [&] {
        const DisplayObject* top = base();
        // Touch positions are global, so the bounds are taken in the space of the top of the tree.
        return getBounds(top).contains(touch->globalX, touch->globalY);
    };
    switch (touch->phase) {
        case TouchPhase::Began: setDown(true); break;
        case TouchPhase::Moved: setDown(over()); break;
        case TouchPhase::Ended: {
            // Decided before setDown() clears the state; listeners of the event then find the
            // button already up.
            const bool release = down_ && over();
            setDown(false);
            if (release) {
                runtime::Event triggered(TRIGGERED, true);
                dispatchEvent(triggered);
            }
            break;
        }
        default: break;
    }
}

void Button::render(Painter& painter, const RenderState& state) {
    if (enabled_ || alphaWhenDisabled_ == 1) {
        renderChildren(painter, state);
        return;
    }
    RenderState dim = state;
    // An incoming alpha of 0.8 and a disabled alpha of 0.5 draw the children at 0.4.
    dim.alpha *= alphaWhenDisabled_;
    renderChildren(painter, dim);
}

}  // namespace platform::gpu
