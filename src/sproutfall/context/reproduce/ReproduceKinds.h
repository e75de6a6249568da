#pragma once
// The game's small types of the record and replay layer: the key under which the driver is
// published, the kind of the logic's snapshot and the kind of the in-frame pass.
#include "lattix/util/EnumType.h"

namespace sproutfall::context::reproduce {

struct ReproduceDiffuseKey {
    LATTIX_ENUM(ReproduceKey);
};

struct SnapshotKind {
    LATTIX_ENUM(Initialize);
};

struct UpdateKind {
    LATTIX_ENUM(ViewInput);
};

}  // namespace sproutfall::context::reproduce
