#pragma once
// One row of a touch-scrolled menu list: the row's GPU button, the sprite of its contents on the
// button, and the item it stands for (a stage's detail, a challenge's record).
#include <memory>

#include "platform/gpu/Button.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::ui {

template <class Data>
class ButtonSet {
public:
    ButtonSet(platform::gpu::ButtonPtr button_, platform::gpu::SpritePtr detailSprite_, std::shared_ptr<Data> data_)
        : button(std::move(button_)), detailSprite(std::move(detailSprite_)), data(std::move(data_)) {}

    // The pressed look: the contents sink by (4, 4), only while the button takes touches.
    void callOnPressed() {
        if (button->enabled()) detailSprite->setPosition(4, 4);
    }
    void callOnReleased() { detailSprite->setPosition(0, 0); }

    platform::gpu::ButtonPtr button;
    platform::gpu::SpritePtr detailSprite;
    std::shared_ptr<Data> data;
};

}  // namespace sproutfall::ui
