#pragma once
// A combo box of the debug controls: a face showing the chosen item; a click on it opens the list
// of items below it, and a click on an item chooses it, closes the list and sends "select"
// (SelectEvent) with the item's index.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debugpanel/controls/ControlFace.h"
#include "platform/gpu/Sprite.h"

namespace debugpanel::controls {

class ComboBox : public platform::gpu::Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 20;
    static constexpr const char* OPEN_MARK = " \u25BC";

    // Shows the first item, or nothing for an empty list.
    static std::shared_ptr<ComboBox> create(std::vector<std::string> items);

    const std::vector<std::string>& items() const { return items_; }
    // -1 while nothing has been chosen.
    int selectedIndex() const { return selected_; }
    // The text on the face: the chosen item, else the first, else nothing.
    std::string label() const;
    bool isOpen() const { return list_->parent() != nullptr; }
    void open();
    void close();
    // Chooses an item as a click on it does; an index outside the list is ignored.
    void select(int index);

private:
    ComboBox() = default;
    void showLabel();

    std::vector<std::string> items_;
    int selected_ = -1;
    std::optional<ControlFace> face_;
    platform::gpu::SpritePtr list_;
};

using ComboBoxPtr = std::shared_ptr<ComboBox>;

}  // namespace debugpanel::controls
