#pragma once
// A mode of the record and replay driver: recording, or replaying a log.
#include <memory>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "logging/SourcePos.h"

namespace lattix::reproduce {

class RecordLog;

class ReproduceState : public virtual util::Object {
public:
    // Once per frame.
    virtual void update() = 0;
    // One input raised while `phase` is open.
    virtual void noticeLog(const util::EnumValue& phase, const util::EnumValue& logway,
                           const logging::SourcePos& pos) = 0;
    virtual std::shared_ptr<RecordLog> getRecordLog() = 0;
    // A ReproduceSwitchWay value, asked when a between-frames phase closes.
    virtual util::EnumValue getChangeWay() = 0;
    virtual void endPhase(const util::EnumValue& phase) = 0;
    // False while a replay waits for a live asynchronous input: the frame's work is held back.
    virtual bool canProgress() const = 0;
};

}  // namespace lattix::reproduce
