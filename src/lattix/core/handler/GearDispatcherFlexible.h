#pragma once
// A handler list whose handlers may take any form; the caller of execute decides how each is
// called.
#include "lattix/core/handler/GenericGearDispatcher.h"

namespace lattix::core {

class GearDispatcherFlexible : public GenericGearDispatcher<AnyHandler> {
public:
    using GenericGearDispatcher::GenericGearDispatcher;

    void autoAdd(const AnyHandler& handler, const logging::SourcePos& pos) override { add(handler, pos); }
    void execute(const std::function<void(const Record&)>& visitor) { run(visitor); }
};

}  // namespace lattix::core
