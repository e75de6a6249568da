#include "lattix/reproduce/ReproducePhase.h"

namespace lattix::reproduce {

const util::EnumType& ReproducePhase::type() {
    static const util::EnumType t("jp.tolva.lattix.reproduce.ReproducePhase",
                                  {"OutFrame", {"InFrame", {{"kind", util::ValueKind::Enum}}}});
    return t;
}

}  // namespace lattix::reproduce
