#pragma once
// The save manager of the game: one save file, "a.v1.sd", in the storage folder, replaced whole
// and atomically at every save, with the previous good save kept beside it as the backup.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveFileSystem.h"

namespace sproutfall::save {

class SaveDataManagerImpl : public CompatibleSaveDataManager {
public:
    static constexpr const char* PATH = "a.v1.sd";
    // The last save that read back whole before it was replaced; used when PATH cannot be.
    static constexpr const char* BACKUP_PATH = "a.v1.sd.bak";
    // Where a save is written and synced before it is renamed over PATH.
    static constexpr const char* TEMPORARY_PATH = "a.v1.sd.tmp";

    // createUid makes the device id of a new save.
    SaveDataManagerImpl(std::shared_ptr<SaveFileSystem> files, std::shared_ptr<OneShotTimer> timer,
                        std::function<std::string()> createUid);

    // Writes the record's text to a synced temporary file, keeps the current save as the backup
    // when it reads back whole, renames the new file over PATH and syncs the folder. Any failure
    // throws; PATH then still holds the previous save, or, after the backup was taken, the
    // backup does.
    void save(const SaveData& record) override;
    // Reads PATH, else the backup; a new record when neither exists. The answer arrives through
    // the hook. A save that cannot be read or fails the checks, with no good backup, fails with
    // its own error.
    void load() override;

    // The current record from PATH or the backup; a new record when neither exists.
    std::shared_ptr<SaveDataVersion3> loadRecord();

    std::string toString() const override { return "[object SaveDataManagerImpl]"; }

private:
    // The migrated and checked record a file holds; none when there is no such file.
    std::optional<std::shared_ptr<SaveDataVersion3>> getContent(const std::string& name);
    void saveContent(const std::string& text);
    bool holdsGoodSave(const std::string& name);

    std::shared_ptr<SaveFileSystem> files_;
    std::function<std::string()> createUid_;
};

}  // namespace sproutfall::save
