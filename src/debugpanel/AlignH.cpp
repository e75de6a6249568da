/*
 * Supplies the definition behind AlignH's enum type, named debugpanel.AlignH.
 */
#include "debugpanel/AlignH.h"

namespace debugpanel {

LATTIX_ENUM_TYPE(AlignH, "debugpanel.AlignH");

}  // namespace debugpanel
