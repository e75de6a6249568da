/*
 * Looks pictures up by name in a map first and decodes the embedded PNG only on a miss.
 */
#include "sproutfall/ui/EmbeddedPictures.h"

#include "sproutfall/clipweave/EmbeddedItems.h"

namespace sproutfall::ui {

std::shared_ptr<const platform::image::BitmapData> EmbeddedPictures::picture(const std::string& name) const {
    auto it = read_.find(name);
    if (it != read_.end()) return it->second;
    const std::string item = ITEM_PREFIX + name;
    auto bytes = clipweave::EmbeddedItems::find(item);
    if (!bytes) return nullptr;
    std::shared_ptr<const platform::image::BitmapData> bitmap = platform::image::BitmapData::fromPng(*bytes, item);
    // Only decoded pictures are stored; a missing name is searched for again each time.
    read_.emplace(name, bitmap);
    return bitmap;
}

}  // namespace sproutfall::ui
