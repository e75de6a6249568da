#include "sproutfall/clipweave/StoredTypes.h"

#include "sproutfall/clipweave/Bounds.h"
#include "sproutfall/clipweave/ContainerComponent.h"
#include "sproutfall/clipweave/Structure.h"
#include "sproutfall/clipweave/Timeline.h"

namespace sproutfall::clipweave {

const lattix::util::serial::TypeRegistry& StoredTypes::registry() {
    static lattix::util::serial::TypeRegistry r;
    // The structure's parameters are dynamic values, so their classes are named here.
    static const bool filled = (r.add<Timeline>().add<ContainerComponent>().add<Bounds>().add<GeometricTransform>(),
                                r.addEnum(Structure::type()).addEnum(SectionKind::type()), true);
    (void)filled;
    return r;
}

}  // namespace sproutfall::clipweave
