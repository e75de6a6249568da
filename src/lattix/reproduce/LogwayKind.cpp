#include "lattix/reproduce/LogwayKind.h"

#include "lattix/reproduce/Snapshot.h"

namespace lattix::reproduce {

const util::EnumType& LogwayKind::type() {
    using util::ValueKind;
    static const util::EnumType t("jp.tolva.lattix.reproduce.LogwayKind",
                                  {{"Instant", {{"command", ValueKind::Any}}},
                                   {"Async", {{"command", ValueKind::Any}}},
                                   {"Snapshot", {{"snapshot", ValueKind::Object}}}});
    return t;
}

util::EnumValue LogwayKind::snapshot(const std::shared_ptr<reproduce::Snapshot>& s) {
    return type().value(Snapshot, {util::Value(std::shared_ptr<util::Object>(s))});
}

}  // namespace lattix::reproduce
