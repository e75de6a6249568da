/*
 * Registers the runtime type of the phases; only InFrame declares a parameter, itself an
 * enumeration value.
 */
#include "lattix/reproduce/ReproducePhase.h"

namespace lattix::reproduce {

LATTIX_ENUM_TYPE(ReproducePhase, "jp.tolva.lattix.reproduce.ReproducePhase",
                 {"InFrame", {{"kind", util::ValueKind::Enum}}});

}  // namespace lattix::reproduce
