/*
 * Serializes a snapshot as its kind, read against SnapshotKind, and the nested status record.
 */
#include "sproutfall/context/reproduce/SnapshotImpl.h"

namespace sproutfall::context::reproduce {

LATTIX_RECORD_TABLE(SnapshotImpl, lattix::util::serial::Record,
                    F::field("kind", &SnapshotImpl::kind, SnapshotKind::type()),
                    F::field("logicStatus", &SnapshotImpl::logicStatus))

}  // namespace sproutfall::context::reproduce
