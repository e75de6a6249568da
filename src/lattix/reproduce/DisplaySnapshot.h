#pragma once
// One replay start point in a loaded log: the snapshot's display name and its entry index.
#include <cstdint>
#include <string>

namespace lattix::reproduce {

struct DisplaySnapshot {
    std::string display;
    int32_t logIndex = 0;
    bool operator==(const DisplaySnapshot&) const = default;
};

}  // namespace lattix::reproduce
