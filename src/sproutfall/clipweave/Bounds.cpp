/*
 * Tells the serializer which named fields make up a stored extent.
 */
#include "sproutfall/clipweave/Bounds.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& Bounds::storedType() {
    using F = lattix::util::serial::Fields<Bounds>;
    // Built on the first call and then shared; stored data refers to these field names.
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<Bounds>(
        nullptr, {F::field("left", &Bounds::left), F::field("top", &Bounds::top), F::field("right", &Bounds::right),
                  F::field("bottom", &Bounds::bottom)});
    return type;
}

}  // namespace sproutfall::clipweave
