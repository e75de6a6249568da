/*
 * Registers the runtime type of the three ways, each with one parameter, and builds the snapshot
 * value.
 */
#include "lattix/reproduce/LogwayKind.h"

#include "lattix/reproduce/Snapshot.h"

namespace lattix::reproduce {

LATTIX_ENUM_TYPE(LogwayKind, "jp.tolva.lattix.reproduce.LogwayKind", {"Instant", {{"command", util::ValueKind::Any}}},
                 {"Async", {{"command", util::ValueKind::Any}}}, {"Snapshot", {{"snapshot", util::ValueKind::Object}}});

// Inside this struct plain Snapshot is the enumeration index, so the class must be written
// reproduce::Snapshot.
util::EnumValue LogwayKind::snapshot(const std::shared_ptr<reproduce::Snapshot>& s) {
    return type().value(Snapshot, {util::Value(std::shared_ptr<util::Object>(s))});
}

}  // namespace lattix::reproduce
