/*
 * Makes at most one folder per object; path_ is set only after success, so the destructor removes
 * nothing else.
 */
#include "platform/runtime/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform::runtime {

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool TemporaryFolder::make(const std::string& prefix) {
    if (!path_.empty()) return false;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    // mkdtemp rewrites the X's in place, so pattern becomes the real name.
    if (ec || !mkdtemp(pattern.data())) return false;
    path_ = pattern;
    return true;
}

}  // namespace platform::runtime
