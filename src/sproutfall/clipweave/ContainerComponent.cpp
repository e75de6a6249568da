/*
 * Maps a child's name, path and per-frame layouts to the named fields of its stored form.
 */
#include "sproutfall/clipweave/ContainerComponent.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& ContainerComponent::storedType() {
    using F = lattix::util::serial::Fields<ContainerComponent>;
    // Built once, on first use; renaming a field here changes the stored format.
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<ContainerComponent>(
        nullptr, {F::field("instanceName", &ContainerComponent::instanceName),
                  F::field("path", &ContainerComponent::path), F::field("layouts", &ContainerComponent::layouts)});
    return type;
}

}  // namespace sproutfall::clipweave
