/*
 * Builds a drop-down from a clickable face and a list of rows that is on the display only while
 * open. A click on the face toggles the list; a click on a row goes through select, which updates
 * the face, closes the list and then tells the listeners.
 */
#include "debugpanel/controls/ComboBox.h"

#include "debugpanel/controls/SelectEvent.h"
#include "platform/classic/MouseEvent.h"

namespace debugpanel::controls {

using platform::classic::MouseEvent;
using platform::runtime::Event;

std::shared_ptr<ComboBox> ComboBox::create(std::vector<std::string> items) {
    std::shared_ptr<ComboBox> box(new ComboBox());
    box->items_ = std::move(items);
    // The listeners capture a plain pointer, since a shared one held by the box's own children
    // would keep the box alive for good.
    auto* self = box.get();
    box->face_.emplace(*box, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    box->face_->quad()->addEventListener(MouseEvent::CLICK, [self](Event& e) {
        // The face's own click must not read as a click on the control for the list below.
        e.stopPropagation();
        if (self->isOpen())
            self->close();
        else
            self->open();
    });
    box->list_ = platform::gpu::Sprite::create();
    box->list_->setY(DEFAULT_HEIGHT);
    for (int i = 0; i < int(box->items_.size()); ++i) {
        auto row = platform::gpu::Sprite::create();
        ControlFace rowFace(*row, DEFAULT_WIDTH, DEFAULT_HEIGHT);
        rowFace.setText(box->items_[size_t(i)]);
        row->setY(i * DEFAULT_HEIGHT);
        row->addEventListener(MouseEvent::CLICK, [self, i](Event& e) {
            e.stopPropagation();
            self->select(i);
        });
        box->list_->addChild(row);
    }
    box->showLabel();
    return box;
}

std::string ComboBox::label() const {
    // A negative selection means nothing is chosen yet, and the first item is shown without being
    // selected.
    if (selected_ >= 0) return items_[size_t(selected_)];
    return items_.empty() ? std::string() : items_.front();
}

void ComboBox::showLabel() {
    const std::string text = label();
    // An empty label gets no open mark.
    face_->setText(text.empty() ? text : text + OPEN_MARK);
}

void ComboBox::open() {
    if (isOpen()) return;
    addChild(list_);
    // The open list lies over the controls below the box.
    if (auto* p = parent()) p->setChildIndex(*this, p->numChildren() - 1);
}

void ComboBox::close() {
    if (isOpen()) list_->removeFromParent();
}

// An index out of range is ignored without an event, while choosing the current item again does
// send one.
void ComboBox::select(int index) {
    if (index < 0 || index >= int(items_.size())) return;
    selected_ = index;
    showLabel();
    close();
    // Keeps the box alive through the dispatch, even if a listener drops the last other reference
    // to it.
    auto keep = shared_from_this();
    SelectEvent e(index);
    dispatchEvent(e);
}

}  // namespace debugpanel::controls
