#pragma once
// A cursor over a log's entries for replay: the next entry to take and the frame it is due in.
#include <vector>

#include "lattix/reproduce/DisplaySnapshot.h"
#include "lattix/reproduce/LogWrapper.h"

namespace lattix::reproduce {

class ReplayLog : public LogWrapper {
public:
    explicit ReplayLog(std::shared_ptr<LogPartList> list);

    int32_t position = 0;
    int32_t length = 0;
    // The frame of the entry at position; keeps its last value once none is left.
    int32_t nextPartFrame = 0;

    bool hasNext() const { return position < length; }
    std::shared_ptr<LogPart> next();
    void setPosition(int32_t index);
    // One item per snapshot entry, in log order.
    std::vector<DisplaySnapshot> createDisplaySnapshotList() const;

private:
    void updateNextPartFrame();
};

}  // namespace lattix::reproduce
