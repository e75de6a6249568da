#pragma once
// A line of text of the debug controls, sized to its text.
#include <memory>
#include <string>

#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"

namespace debugpanel::controls {

class Label : public platform::gpu::Sprite {
public:
    static std::shared_ptr<Label> create(const std::string& text = "");

    const std::string& text() const { return field_->text(); }
    void setText(const std::string& text);

private:
    Label() = default;
    platform::gpu::TextFieldPtr field_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace debugpanel::controls
