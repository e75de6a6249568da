#pragma once
// One row of the stage select's list: the row's GPU button, the sprite of its contents on the
// button, and the stage it stands for.
#include <memory>

#include "platform/gpu/Button.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/mission/StageDetail.h"

namespace sproutfall::scene::stageSelect {

class ButtonSet {
public:
    ButtonSet(platform::gpu::ButtonPtr button_, platform::gpu::SpritePtr detailSprite_,
              std::shared_ptr<const mission::StageDetail> data_)
        : button(std::move(button_)), detailSprite(std::move(detailSprite_)), data(std::move(data_)) {}

    // The pressed look: the contents sink by (4, 4), only while the button takes touches.
    void callOnPressed() {
        if (button->enabled()) detailSprite->setPosition(4, 4);
    }
    void callOnReleased() { detailSprite->setPosition(0, 0); }

    platform::gpu::ButtonPtr button;
    platform::gpu::SpritePtr detailSprite;
    std::shared_ptr<const mission::StageDetail> data;
};

}  // namespace sproutfall::scene::stageSelect
