#pragma once
// A push button of the debug controls: a plain face with its label, darker while pressed. Clicks
// reach the listeners of "click" on the button.
#include <memory>
#include <optional>
#include <string>

#include "debugpanel/controls/ControlFace.h"
#include "platform/gpu/Sprite.h"

namespace debugpanel::controls {

class PushButton : public platform::gpu::Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 20;

    static std::shared_ptr<PushButton> create(const std::string& label = "");

    const std::string& label() const { return face_->text(); }
    // The face widens when the label does not fit in it.
    void setLabel(const std::string& label) { face_->setText(label); }

private:
    PushButton() = default;

    std::optional<ControlFace> face_;
};

using PushButtonPtr = std::shared_ptr<PushButton>;

}  // namespace debugpanel::controls
