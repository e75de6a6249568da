#pragma once
// The base of the record log and the replay cursor: the ordered list of entries, which the two
// share when one is made from the other.
#include <memory>
#include <vector>

#include "lattix/reproduce/LogPart.h"

namespace lattix::reproduce {

using LogPartList = std::vector<std::shared_ptr<LogPart>>;

class LogWrapper : public util::serial::Record {
    LATTIX_RECORD(LogWrapper)
public:
    LogWrapper() : list(std::make_shared<LogPartList>()) {}
    explicit LogWrapper(std::shared_ptr<LogPartList> l) : list(std::move(l)) {}

    std::shared_ptr<LogPartList> list;

    // "[LogWrapper(jp.tolva.lattix.reproduce.RecordLog) [LogPart ...],[LogPart ...]]"
    std::string toString() const override;
    // The entries' text forms joined by ",".
    static std::string partsText(const LogPartList& parts);
};

}  // namespace lattix::reproduce
