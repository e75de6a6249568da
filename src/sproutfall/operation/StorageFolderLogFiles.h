#pragma once
// The log-file dialogs on the desktop, which has none of its own: a saved log goes into "logs/"
// in the storage folder under its suggested name, and browsing picks the newest log there.
#include <filesystem>
#include <functional>
#include <string>

#include "sproutfall/operation/LogFileDialog.h"

namespace sproutfall::operation {

class StorageFolderLogFiles : public LogFileDialog {
public:
    static constexpr const char* FOLDER = "logs";

    explicit StorageFolderLogFiles(std::filesystem::path storageFolder) : folder_(std::move(storageFolder) / FOLDER) {}

    // Written whole and synced before it is renamed into place; throws when it cannot be.
    void save(const std::string& content, const std::string& suggestedName) override;
    // The log with the latest name ("log_" and its time label); nothing is chosen when none is there.
    void browse(std::function<void(const std::string& bytes)> onLoaded) override;

private:
    std::filesystem::path folder_;
};

}  // namespace sproutfall::operation
