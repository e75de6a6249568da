/*
 * Puts a rectangle and a centred text field into the owning sprite and keeps both at one width.
 * setText stores the text before it calls layout, because layout measures what the field holds.
 */
#include "debugpanel/controls/ControlFace.h"

#include <algorithm>

#include "debugpanel/controls/ControlStyle.h"

namespace debugpanel::controls {

ControlFace::ControlFace(platform::gpu::Sprite& owner, double width, double height)
    : quad_(platform::gpu::Quad::create(width, height, UP_COLOR)),
      field_(platform::gpu::TextField::create(width, height, "", ControlStyle::labelFormat())),
      minWidth_(width),
      height_(height) {
    auto format = field_->format();
    format.align = platform::text::TextAlign::Center;
    format.vAlign = platform::text::TextVAlign::Center;
    field_->setFormat(format);
    // Hits land on the face, so the control's own listeners hear them whatever the text covers.
    field_->setTouchable(false);
    owner.addChild(quad_);
    owner.addChild(field_);
}

void ControlFace::setText(const std::string& text) {
    field_->setText(text);
    layout();
}

void ControlFace::layout() {
    // An empty label adds no margins, so the face stays at its minimum width. With a minimum of
    // 100, a text 120 wide gives 120 + 2 * 4 = 128.
    const double width = std::max(minWidth_, field_->text().empty() ? 0.0 : field_->textWidth() + 2 * TEXT_MARGIN);
    quad_->setWidth(width);
    field_->setWidth(width);
    field_->setHeight(height_);
}

}  // namespace debugpanel::controls
