#pragma once
// A folder of its own in the system's temporary folder, removed with all it holds when its owner
// lets go of it, also when the owner's constructor gives up half-way.
#include <filesystem>
#include <string>

namespace platform::runtime {

class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Makes a new folder named the prefix and six more characters; false when none can be made.
    bool make(const std::string& prefix);
    // Empty until made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform::runtime
