#include "sproutfall/save/SaveDataManagerImpl.h"

#include <optional>
#include <stdexcept>

#include "lattix/util/serial/SerialError.h"
#include "logging/Note.h"
#include "sproutfall/save/SaveDataText.h"

namespace sproutfall::save {

namespace {

std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

SaveDataManagerImpl::SaveDataManagerImpl(std::shared_ptr<SaveFileSystem> files, std::shared_ptr<OneShotTimer> timer,
                                         std::function<std::string()> createUid)
    : CompatibleSaveDataManager(std::move(timer)), files_(std::move(files)), createUid_(std::move(createUid)) {
    if (!files_ || !createUid_) throw std::invalid_argument("the save manager needs its storage folder and id maker");
}

void SaveDataManagerImpl::load() { complete(loadRecord()); }

std::shared_ptr<SaveDataVersion3> SaveDataManagerImpl::loadRecord() {
    // A file that reads but fails the checks throws here: it is kept as it is for whoever looks
    // at it, and the backup, older than it, does not silently replace it.
    const Content main = getContent(PATH);
    if (main.record) return main.record;
    // The main file is missing (a save stopped between its two renames) or could not be read or
    // parsed: the backup is the last save that read back whole.
    const Content backup = getContent(BACKUP_PATH);
    if (!backup.record) {
        if (!main.exists && !backup.exists) return newSaveData(createUid_());
        std::rethrow_exception(main.exists ? main.unusable : backup.unusable);
    }
    std::string what = std::string(PATH) + " is missing";
    if (main.exists) {
        // Moved, never removed: a file that failed to read once may read again, and it may hold
        // a newer save than the backup. The next save then finds no PATH to take as the backup.
        what = std::string(PATH) + " could not be read or parsed (" + messageOf(main.unusable) +
               ") and was moved aside to " + moveAside();
    }
    logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
    note.log(what + "; the save was loaded from " + BACKUP_PATH, LATTIX_POS);
    return backup.record;
}

SaveDataManagerImpl::Content SaveDataManagerImpl::getContent(const std::string& name) {
    Content content;
    std::optional<std::string> text;
    try {
        text = files_->read(name);
    } catch (const std::exception&) {
        content.exists = true;
        content.unusable = std::current_exception();
        return content;
    }
    if (!text) return content;
    content.exists = true;
    std::shared_ptr<SaveData> stored;
    try {
        stored = SaveDataText::read(*text);
    } catch (const lattix::util::serial::SerialError&) {
        // Only a text that does not follow the serialized form; one that holds something other
        // than a save record fails the checks.
        content.unusable = std::current_exception();
        return content;
    }
    content.record = versionUpDate(stored);
    return content;
}

std::string SaveDataManagerImpl::moveAside() {
    // Each earlier one may be the only copy of some save, so none is overwritten.
    for (int n = 0;; ++n) {
        std::string name = BROKEN_PATH;
        if (n > 0) name.append(".").append(std::to_string(n));
        if (files_->renameToNew(PATH, name)) return name;
    }
}

bool SaveDataManagerImpl::holdsGoodSave(const std::string& name) {
    try {
        return getContent(name).record != nullptr;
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
    // Only a save that reads back and passes the checks replaces the backup: after a load from
    // the backup there is no PATH, and the backup stays until a good save stands beside it.
    if (holdsGoodSave(PATH)) {
        files_->replace(PATH, BACKUP_PATH);
        files_->syncFolder();
    }
    files_->replace(TEMPORARY_PATH, PATH);
    files_->syncFolder();
}

}  // namespace sproutfall::save
