/*
 * Defines the type objects of three enums that have a single value each.
 */
#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::context::reproduce {

LATTIX_ENUM_TYPE(ReproduceDiffuseKey, "sproutfall.context.reproduce.ReproduceDiffuseKey");

LATTIX_ENUM_TYPE(SnapshotKind, "sproutfall.context.reproduce.SnapshotKind");

// RecordLogTypes registers this one directly, while SnapshotKind is named by a field of
// SnapshotImpl.
LATTIX_ENUM_TYPE(UpdateKind, "sproutfall.context.reproduce.UpdateKind");

}  // namespace sproutfall::context::reproduce
