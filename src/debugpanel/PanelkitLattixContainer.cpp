/*
 * Stacks debug controls in one column. The constructor puts a background layer and a control layer
 * on the given layer; each added control then goes through addControl and place, with putX and
 * putY carrying the column's position from one to the next. Each layer and control gets a dispose
 * task on the gear that takes it off the display. A right-aligned panel needs its layer on the
 * stage at construction, while a left-aged one does not ask for the stage.
 */
#include "debugpanel/PanelkitLattixContainer.h"

#include <cmath>
#include <stdexcept>

#include "debugpanel/controls/ControlStyle.h"
#include "debugpanel/controls/SelectEvent.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"

namespace debugpanel {

using platform::runtime::Event;

namespace {
std::shared_ptr<Config>& sharedDefault() {
    static std::shared_ptr<Config> config;
    return config;
}
}  // namespace

std::shared_ptr<Config> PanelkitLattixContainer::getDefaultConfig() {
    // Also makes a new one after setDefaultConfig was given null.
    if (!sharedDefault()) sharedDefault() = std::make_shared<Config>();
    return sharedDefault();
}

// Panels already built keep the config they hold.
void PanelkitLattixContainer::setDefaultConfig(std::shared_ptr<Config> c) { sharedDefault() = std::move(c); }

// The arguments are moved into the members, so the body reads only the members.
PanelkitLattixContainer::PanelkitLattixContainer(platform::gpu::SpritePtr layer, std::shared_ptr<Config> c)
    : parentLayer(std::move(layer)), config(c ? std::move(c) : getDefaultConfig()) {
    if (!parentLayer) throw std::invalid_argument("a debug panel needs a layer to stand on");
    controls::ControlStyle::setStyle(false, 13);
    // putX is the column's left edge, or its right edge when right-aligned: a stage 480 wide with
    // padding 10 gives 470.
    putX = config->align() == AlignH::Right ? int(size()) - config->padding : config->padding;
    putY = config->padding;
    backgroundLayer = platform::gpu::Sprite::create();
    uiLayer = platform::gpu::Sprite::create();
    // The background goes in first and so lies under the controls.
    for (const auto& l : {backgroundLayer, uiLayer}) {
        parentLayer->addChild(l);
        gear.disposeTask([l] { l->removeFromParent(); }, LATTIX_POS);
    }
}

double PanelkitLattixContainer::size() {
    // Only the first successful read counts; a later change of the stage's width does not move the
    // column.
    if (!size_) {
        auto* stage = parentLayer->stage();
        if (!stage) throw std::logic_error("a right-aligned debug panel needs its layer on the stage");
        size_ = stage->stageWidth();
    }
    return *size_;
}

// The scale is set first because the width and height read afterwards must be the scaled ones.
// Right-aligned at putX 470, a control 100 wide starts at 370. From putY 10, a height of 20.5 and
// a margin of 5 give 35.5, so the next row starts at 36.
void PanelkitLattixContainer::place(platform::gpu::DisplayObject& control) {
    control.setScale(config->scale);
    control.setPosition(putX, putY);
    if (config->align() == AlignH::Right) control.setX(putX - control.width());
    // Halves round up, as the column's rows are whole units.
    putY = int(std::floor(putY + control.height() + config->childMargin + 0.5));
}

void PanelkitLattixContainer::addControl(const std::shared_ptr<platform::gpu::DisplayObject>& control,
                                         const char* eventType, platform::runtime::EventDispatcher::Listener listener) {
    uiLayer->addChild(control);
    if (eventType) {
        const auto id = control->addEventListener(eventType, std::move(listener));
        // A copy of the name, so the dispose task does not depend on the caller's pointer.
        const std::string type = eventType;
        gear.disposeTask(
            [control, type, id] {
                control->removeEventListener(type, id);
                control->removeFromParent();
            },
            LATTIX_POS);
    } else {
        gear.disposeTask([control] { control->removeFromParent(); }, LATTIX_POS);
    }
    place(*control);
}

controls::PushButtonPtr PanelkitLattixContainer::addPushButton(const std::string& label,
                                                               std::function<void()> clickHandler) {
    auto button = controls::PushButton::create(label);
    // An empty handler is allowed, and the click then does nothing.
    addControl(button, platform::classic::MouseEvent::CLICK, [clickHandler](Event&) {
        if (clickHandler) clickHandler();
    });
    return button;
}

controls::LabelPtr PanelkitLattixContainer::addLabel(const std::string& text) {
    auto label = controls::Label::create(text);
    // A null event type means no listener, so disposal only removes the label.
    addControl(label, nullptr, {});
    return label;
}

controls::ComboBoxPtr PanelkitLattixContainer::addComboBox(std::vector<std::string> items,
                                                           std::function<void(int)> selectHandler) {
    auto box = controls::ComboBox::create(std::move(items));
    // The cast relies on the box dispatching its selection as a SelectEvent, as ComboBox::select
    // does.
    addControl(box, controls::SelectEvent::SELECT, [selectHandler](Event& e) {
        if (selectHandler) selectHandler(static_cast<controls::SelectEvent&>(e).index);
    });
    return box;
}

// Covers the controls present at the call; after adding more it has to be called again.
void PanelkitLattixContainer::addBackground(uint32_t color, double alpha) {
    backgroundLayer->removeChildren(0, -1, true);
    // Measured in the background layer's coordinates, where the fill is placed. Bounds of 100 by
    // 60 at (10, 10) with padding 10 give a fill of 120 by 80 at (0, 0).
    const auto bounds = uiLayer->getBounds(backgroundLayer.get());
    const double pad = config->padding;
    auto fill = platform::gpu::Quad::create(bounds.width + 2 * pad, bounds.height + 2 * pad, color);
    fill->setPosition(bounds.x - pad, bounds.y - pad);
    fill->setAlpha(alpha);
    backgroundLayer->addChild(fill);
}

}  // namespace debugpanel
