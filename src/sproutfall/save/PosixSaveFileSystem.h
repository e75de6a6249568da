#pragma once
// The storage folder on a POSIX file system: whole-file reads, writes synced with fsync, rename
// over the old file or only to a free name, and fsync of the folder itself.
#include <string>

#include "sproutfall/save/SaveFileSystem.h"

namespace sproutfall::save {

class PosixSaveFileSystem : public SaveFileSystem {
public:
    // The folder must exist.
    explicit PosixSaveFileSystem(std::string folder);

    std::optional<std::string> read(const std::string& name) override;
    void writeSynced(const std::string& name, const std::string& content) override;
    void replace(const std::string& from, const std::string& to) override;
    bool renameToNew(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;
    void syncFolder() override;

    const std::string& folder() const { return folder_; }

private:
    std::string pathOf(const std::string& name) const;

    std::string folder_;
};

}  // namespace sproutfall::save
