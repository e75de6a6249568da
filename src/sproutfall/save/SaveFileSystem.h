#pragma once
// The application's private storage folder, file by file: the save manager builds its atomic
// save from these steps. Names are plain file names inside the folder.
#include <optional>
#include <string>

namespace sproutfall::save {

class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    // The whole content of the file; none when there is no such file. Every other failure throws
    // the platform's error.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Creates or empties the file, writes the content and makes it durable (flushed and synced)
    // before it returns; throws the platform's error on any failure, leaving the file unusable.
    virtual void writeSynced(const std::string& name, const std::string& content) = 0;
    // Renames a file over another (which may exist) in one step.
    virtual void replace(const std::string& from, const std::string& to) = 0;
    // Renames a file to a name that no file has, in one step; false, changing nothing, when a
    // file of that name exists.
    virtual bool renameToNew(const std::string& from, const std::string& to) = 0;
    // Removes a file; a missing file is not an error.
    virtual void remove(const std::string& name) = 0;
    // Makes the folder's own changes (new and renamed files) durable.
    virtual void syncFolder() = 0;
};

}  // namespace sproutfall::save
