#pragma once
// The logic's snapshot: its kind and the live logic status.
#include <memory>

#include "lattix/reproduce/Snapshot.h"
#include "lattix/util/serial/SerialText.h"
#include "sproutfall/context/reproduce/LogicStatus.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::context::reproduce {

class SnapshotImpl : public lattix::reproduce::Snapshot, public lattix::util::serial::Record {
    LATTIX_RECORD(SnapshotImpl)
public:
    SnapshotImpl() = default;
    SnapshotImpl(SnapshotKind::Index k, std::shared_ptr<LogicStatus> status)
        : kind(SnapshotKind::of(k)), logicStatus(std::move(status)) {}

    // The text of the kind: "Initialize".
    std::string getDisplayName() const override { return kind ? kind->name() : "null"; }
    std::string toString() const override { return "[SnapshotImpl " + getDisplayName() + "]"; }

    std::optional<lattix::util::EnumValue> kind;
    std::shared_ptr<LogicStatus> logicStatus;
};

}  // namespace sproutfall::context::reproduce
