/*
 * Looks up an embedded item by its full name with a binary search over the item table.
 */
#include "sproutfall/clipweave/EmbeddedItems.h"

#include <algorithm>

namespace sproutfall::clipweave {

std::optional<std::span<const unsigned char>> EmbeddedItems::find(std::string_view fullName) {
    std::span<const Item> items = all();
    // Halving works only while the table is sorted ascending by name, compared as string_view. An
    // unknown name lands on its insertion point, hence the equality test.
    auto it = std::lower_bound(items.begin(), items.end(), fullName, [](const Item& item, std::string_view name) {
        return std::string_view(item.name) < name;
    });
    if (it == items.end() || std::string_view(it->name) != fullName) return std::nullopt;
    return std::span<const unsigned char>(it->data, it->size);
}

}  // namespace sproutfall::clipweave
