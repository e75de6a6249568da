/*
 * Stores logs in a folder and hands the one with the greatest name to a callback. Saving goes
 * through a temporary file, so browse, which wants a ".txt" ending, never picks a half-written
 * log. The callback runs later from a timer, not inside browse.
 */
#include "sproutfall/operation/StorageFolderLogFiles.h"

#include <optional>
#include <stdexcept>

#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::operation {

void StorageFolderLogFiles::save(const std::string& content, const std::string& suggestedName) {
    // The name is made by the game, but a path in it would leave the folder.
    if (suggestedName.empty() || suggestedName.find('/') != std::string::npos || suggestedName[0] == '.')
        throw std::invalid_argument("not a plain file name for a log: " + suggestedName);
    std::filesystem::create_directories(folder_);
    save::PosixSaveFileSystem files(folder_.string());
    const std::string temporary = suggestedName + ".tmp";
    files.writeSynced(temporary, content);
    files.replace(temporary, suggestedName);
    files.syncFolder();
}

void StorageFolderLogFiles::browse(std::function<void(const std::string& bytes)> onLoaded) {
    std::optional<std::string> newest;
    std::error_code ec;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // Prefix and suffix take 4 characters each, so "log_.txt" with exactly 8 has no label and
        // is passed over.
        const bool isLog = name.rfind("log_", 0) == 0 && name.size() > 8 && name.ends_with(".txt");
        if (isLog && entry.is_regular_file() && (!newest || name > *newest)) newest = name;
    }
    if (!newest) return;
    const std::string chosen = *newest;
    const std::string folder = folder_.string();
    // The task captures copies and not this object, which may be gone by then. If the file has
    // vanished meanwhile, onLoaded is not called.
    util::PlatformContext::setTimeout(1, [folder, chosen, onLoaded] {
        auto bytes = save::PosixSaveFileSystem(folder).read(chosen);
        if (bytes) onLoaded(*bytes);
    });
}

}  // namespace sproutfall::operation
