#pragma once
// The game's small types of the record and replay layer: the key under which the driver is
// published, the kind of the logic's snapshot and the kind of the in-frame pass.
#include "lattix/util/EnumType.h"

namespace sproutfall::context::reproduce {

struct ReproduceDiffuseKey {
    enum Index : int { ReproduceKey };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

struct SnapshotKind {
    enum Index : int { Initialize };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

struct UpdateKind {
    enum Index : int { ViewInput };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::context::reproduce
