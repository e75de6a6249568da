/*
 * Describes a layout for storage: its depth and its transform, under those two names, built once
 * on first use.
 */
#include "sproutfall/clipweave/Layout.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& Layout::storedType() {
    using F = lattix::util::serial::Fields<Layout>;
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<Layout>(
        nullptr, {F::field("depth", &Layout::depth), F::field("transform", &Layout::transform)});
    return type;
}

}  // namespace sproutfall::clipweave
