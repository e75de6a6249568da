/*
 * Holds one shared clip library for the whole program and makes clips from it. The library is
 * built on the first request by scanning the embedded items, unless another was installed before;
 * create and library both go through the same static pointer.
 */
#include "sproutfall/ui/EmbeddedClips.h"

#include <stdexcept>
#include <string_view>

#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/ui/EmbeddedPictures.h"

namespace sproutfall::ui {

using platform::classic::ClipLibrary;

namespace {

std::shared_ptr<const ClipLibrary>& installed() {
    static std::shared_ptr<const ClipLibrary> library;
    return library;
}

std::shared_ptr<const ClipLibrary> readEmbedded() {
    auto library = std::make_shared<ClipLibrary>(std::make_shared<EmbeddedPictures>());
    const std::string_view prefix = EmbeddedClips::ITEM_PREFIX;
    for (const auto& item : clipweave::EmbeddedItems::all()) {
        const std::string_view name = item.name;
        // For a name shorter than the prefix substr just returns the whole name, which then fails
        // the comparison.
        if (name.substr(0, prefix.size()) != prefix) continue;
        library->addJson(std::string(reinterpret_cast<const char*>(item.data), item.size), std::string(name));
    }
    return library;
}

}  // namespace

const ClipLibrary& EmbeddedClips::library() {
    // A null pointer means not read yet, so after install(nullptr) the next call reads the
    // embedded items again.
    if (!installed()) installed() = readEmbedded();
    return *installed();
}

void EmbeddedClips::install(std::shared_ptr<const ClipLibrary> library) { installed() = std::move(library); }

platform::classic::MovieClipPtr EmbeddedClips::create(const std::string& className) {
    const ClipLibrary& clips = library();
    if (!clips.has(className)) throw std::runtime_error("no clip file of the program has the clip class " + className);
    return clips.create(className);
}

}  // namespace sproutfall::ui
