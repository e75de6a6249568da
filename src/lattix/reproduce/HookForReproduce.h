#pragma once
// What the driver calls to deliver one input to the logic (the game's input hook implements it).
#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "logging/SourcePos.h"

namespace lattix::reproduce {

class HookForReproduce : public virtual util::Object {
public:
    // logway: a LogwayKind value carrying the command or snapshot.
    virtual void executeEvent(const util::EnumValue& logway, const logging::SourcePos& pos) = 0;
};

}  // namespace lattix::reproduce
