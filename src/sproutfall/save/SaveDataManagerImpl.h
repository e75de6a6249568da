#pragma once
// The save manager of the game: one save file, "a.v1.sd", in the storage folder, replaced whole
// and atomically at every save, with the previous good save kept beside it as the backup.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveFileSystem.h"

namespace sproutfall::save {

class SaveDataManagerImpl : public CompatibleSaveDataManager {
public:
    static constexpr const char* PATH = "a.v1.sd";
    // The last save that read back whole and passed the checks before it was replaced; used when
    // PATH is missing or cannot be read or parsed.
    static constexpr const char* BACKUP_PATH = "a.v1.sd.bak";
    // Where a save is written and synced before it is renamed over PATH.
    static constexpr const char* TEMPORARY_PATH = "a.v1.sd.tmp";
    // Where a PATH that could not be read or parsed is moved before the backup is loaded; later
    // ones get ".1", ".2", ... so none is ever overwritten.
    static constexpr const char* BROKEN_PATH = "a.v1.sd.broken";

    // createUid makes the device id of a new save.
    SaveDataManagerImpl(std::shared_ptr<SaveFileSystem> files, std::shared_ptr<OneShotTimer> timer,
                        std::function<std::string()> createUid);

    // Writes the record's text to a synced temporary file, keeps the current save as the backup
    // when it reads back whole and passes the checks, renames the new file over PATH and syncs
    // the folder. Any failure throws; PATH then still holds the previous save, or, after the
    // backup was taken, the backup does.
    void save(const SaveData& record) override;
    // Reads the record (see loadRecord); the answer arrives through the hook.
    void load() override;

    // The current record. PATH when it reads, parses and passes the checks. A PATH that reads
    // but fails the checks is broken (SaveDataCheck::BROKEN), whatever the backup holds. When
    // PATH is missing, or cannot be read or parsed, the backup stands in, and a PATH that exists
    // is first moved aside to a free BROKEN_PATH name. A new record when neither file exists.
    // Whenever no file can be used, the load fails and no file changes.
    std::shared_ptr<SaveDataVersion3> loadRecord();

    std::string toString() const override { return "[object SaveDataManagerImpl]"; }

private:
    // What one save file holds. A file that reads but fails the checks throws BROKEN instead.
    struct Content {
        bool exists = false;
        // The migrated record, when the file read, parsed and passed the checks.
        std::shared_ptr<SaveDataVersion3> record;
        // Why a file that exists could not be read or parsed.
        std::exception_ptr unusable;
    };

    Content getContent(const std::string& name);
    // Renames PATH to the first free name of BROKEN_PATH, BROKEN_PATH.1, ...; the name taken.
    std::string moveAside();
    void saveContent(const std::string& text);
    bool holdsGoodSave(const std::string& name);

    std::shared_ptr<SaveFileSystem> files_;
    std::function<std::string()> createUid_;
};

}  // namespace sproutfall::save
