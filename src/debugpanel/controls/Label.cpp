/*
 * Wraps a single text field in a sprite. The field starts at 0 by 0 and gets its size from
 * auto-sizing, which is switched on before the text is set.
 */
#include "debugpanel/controls/Label.h"

#include "debugpanel/controls/ControlStyle.h"

namespace debugpanel::controls {

std::shared_ptr<Label> Label::create(const std::string& text) {
    std::shared_ptr<Label> label(new Label());
    label->field_ = platform::gpu::TextField::create(0, 0, "", ControlStyle::labelFormat());
    label->field_->setAutoSize(platform::gpu::TextAutoSize::Both);
    label->field_->setTouchable(false);
    label->addChild(label->field_);
    label->setText(text);
    return label;
}

void Label::setText(const std::string& text) { field_->setText(text); }

}  // namespace debugpanel::controls
