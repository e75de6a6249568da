#pragma once
// The face that the clickable debug controls share: a plain rectangle with a centred label that
// widens to fit it.
#include <memory>
#include <string>

#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"

namespace debugpanel::controls {

class ControlFace {
public:
    static constexpr uint32_t UP_COLOR = 0xE4E4E4;
    static constexpr uint32_t DOWN_COLOR = 0xB8B8B8;
    static constexpr double TEXT_MARGIN = 4;

    // Adds the face and the label to the owner, in this order.
    ControlFace(platform::gpu::Sprite& owner, double width, double height);

    const std::string& text() const { return field_->text(); }
    void setText(const std::string& text);
    void setPressed(bool pressed) { quad_->setColor(pressed ? DOWN_COLOR : UP_COLOR); }
    const std::shared_ptr<platform::gpu::Quad>& quad() const { return quad_; }

private:
    void layout();

    std::shared_ptr<platform::gpu::Quad> quad_;
    platform::gpu::TextFieldPtr field_;
    double minWidth_;
    double height_;
};

}  // namespace debugpanel::controls
