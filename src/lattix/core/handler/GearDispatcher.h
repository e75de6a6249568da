#pragma once
// A handler list whose handlers take no arguments.
#include "lattix/core/handler/GenericGearDispatcher.h"

namespace lattix::core {

class GearDispatcher : public GenericGearDispatcher<PlainHandler> {
public:
    using GenericGearDispatcher::GenericGearDispatcher;

    void autoAdd(const AnyHandler& handler, const logging::SourcePos& pos) override;
    // The position is accepted for symmetry with the other operations and shown nowhere.
    void execute(const logging::SourcePos& pos = {});
};

}  // namespace lattix::core
