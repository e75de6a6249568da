/*
 * Describes a timeline for storage as its section list and its map of marker layers, built once
 * and then reused.
 */
#include "sproutfall/clipweave/Timeline.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& Timeline::storedType() {
    using F = lattix::util::serial::Fields<Timeline>;
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<Timeline>(
        nullptr, {F::field("sections", &Timeline::sections), F::field("markers", &Timeline::markers)});
    return type;
}

}  // namespace sproutfall::clipweave
