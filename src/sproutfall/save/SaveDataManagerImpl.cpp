#include "sproutfall/save/SaveDataManagerImpl.h"

#include <exception>
#include <stdexcept>

#include "logging/Note.h"
#include "sproutfall/save/SaveDataText.h"

namespace sproutfall::save {

SaveDataManagerImpl::SaveDataManagerImpl(std::shared_ptr<SaveFileSystem> files, std::shared_ptr<OneShotTimer> timer,
                                         std::function<std::string()> createUid)
    : CompatibleSaveDataManager(std::move(timer)), files_(std::move(files)), createUid_(std::move(createUid)) {
    if (!files_ || !createUid_) throw std::invalid_argument("the save manager needs its storage folder and id maker");
}

void SaveDataManagerImpl::load() { complete(loadRecord()); }

std::shared_ptr<SaveDataVersion3> SaveDataManagerImpl::loadRecord() {
    std::exception_ptr mainError;
    bool mainExists = true;
    try {
        if (auto record = getContent(PATH)) return *record;
        mainExists = false;
    } catch (const std::exception&) {
        mainError = std::current_exception();
    }
    // The main file is missing (a save interrupted between its two renames) or unusable: the
    // backup is the last save that read back whole.
    try {
        if (auto record = getContent(BACKUP_PATH)) {
            logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
            note.log(std::string(mainExists ? "the save file could not be used; " : "the save file is missing; ") +
                         "the backup save was loaded",
                     LATTIX_POS);
            return *record;
        }
        if (!mainExists) return newSaveData(createUid_());
    } catch (const std::exception&) {
        if (!mainError) throw;
    }
    std::rethrow_exception(mainError);
}

std::optional<std::shared_ptr<SaveDataVersion3>> SaveDataManagerImpl::getContent(const std::string& name) {
    const std::optional<std::string> text = files_->read(name);
    if (!text) return std::nullopt;
    return versionUpDate(SaveDataText::read(*text));
}

bool SaveDataManagerImpl::holdsGoodSave(const std::string& name) {
    try {
        return getContent(name).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

void SaveDataManagerImpl::save(const SaveData& record) { saveContent(SaveDataText::write(record)); }

void SaveDataManagerImpl::saveContent(const std::string& text) {
    try {
        files_->writeSynced(TEMPORARY_PATH, text);
    } catch (...) {
        try {
            files_->remove(TEMPORARY_PATH);
        } catch (const std::exception&) {
            // The write's own error is the one to report.
        }
        throw;
    }
    // A save that does not read back (one the check refused at load) never replaces the backup.
    if (holdsGoodSave(PATH)) {
        files_->replace(PATH, BACKUP_PATH);
        files_->syncFolder();
    }
    files_->replace(TEMPORARY_PATH, PATH);
    files_->syncFolder();
}

}  // namespace sproutfall::save
