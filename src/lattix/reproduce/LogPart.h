#pragma once
// One entry of a record log: the phase and frame in which an input was raised, the way with its
// command, the entry's number and the position of the code that raised it.
#include <optional>

#include "lattix/util/serial/Fields.h"
#include "lattix/util/serial/Record.h"
#include "logging/SourcePos.h"

namespace lattix::reproduce {

class LogPart : public util::serial::Record {
    LATTIX_RECORD(LogPart)
public:
    LogPart() = default;
    LogPart(util::EnumValue phase_, int32_t frame_, util::EnumValue logway_, int32_t id_,
            logging::SourcePos factorPos_);

    std::optional<util::EnumValue> phase;  // ReproducePhase
    int32_t frame = 0;
    std::optional<util::EnumValue> logway;  // LogwayKind
    int32_t id = 0;                         // -1 for live inputs a replay holds
    logging::SourcePos factorPos;

    // Phase and way (with its command) both equal by value.
    bool isSameParam(const util::EnumValue& otherPhase, const util::EnumValue& otherLogway) const;
    bool isSame(const LogPart& other) const;
    static bool isAsyncLogway(const util::EnumValue& logway);
    static bool isOutFramePhase(const util::EnumValue& phase);

    // "[LogPart 3 logway=Instant(Tap) phase=OutFrame id=4]"
    std::string toString() const override;
};

}  // namespace lattix::reproduce
