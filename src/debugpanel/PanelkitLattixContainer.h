#pragma once
// A gear that lays out debug controls (push buttons, labels, combo boxes) in one column on a
// layer of the classic display, and takes them down again when it is disposed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debugpanel/Config.h"
#include "debugpanel/controls/ComboBox.h"
#include "debugpanel/controls/Label.h"
#include "debugpanel/controls/PushButton.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace debugpanel {

class PanelkitLattixContainer : public lattix::core::GearHolderImpl {
public:
    // Without a config the shared default is used, the object itself and not a copy.
    explicit PanelkitLattixContainer(platform::gpu::SpritePtr parentLayer, std::shared_ptr<Config> config = nullptr);

    static std::shared_ptr<Config> getDefaultConfig();
    static void setDefaultConfig(std::shared_ptr<Config> config);

    // Each control is placed at (putX, putY), scaled, and the column moves down below it.
    controls::PushButtonPtr addPushButton(const std::string& label, std::function<void()> clickHandler);
    controls::LabelPtr addLabel(const std::string& text);
    controls::ComboBoxPtr addComboBox(std::vector<std::string> items, std::function<void(int index)> selectHandler);
    // One rectangle of the colour (0xRRGGBB) and opacity behind the controls, `padding` wider on
    // every side; replaces the one before.
    void addBackground(uint32_t color, double alpha);

    std::string toString() const override { return "[object PanelkitLattixContainer]"; }

    platform::gpu::SpritePtr parentLayer;
    std::shared_ptr<Config> config;
    platform::gpu::SpritePtr backgroundLayer;
    platform::gpu::SpritePtr uiLayer;
    int putX = 0;
    int putY = 0;

private:
    // The stage's width, read once on first need.
    double size();
    void place(platform::gpu::DisplayObject& control);
    // Puts the control on the ui layer with its listener, and a dispose task that removes the
    // listener, then the control.
    void addControl(const std::shared_ptr<platform::gpu::DisplayObject>& control, const char* eventType,
                    platform::runtime::EventDispatcher::Listener listener);

    std::optional<double> size_;
};

}  // namespace debugpanel
