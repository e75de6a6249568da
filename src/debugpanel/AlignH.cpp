#include "debugpanel/AlignH.h"

namespace debugpanel {

const lattix::util::EnumType& AlignH::type() {
    static const lattix::util::EnumType t("debugpanel.AlignH", {"Left", "Right"});
    return t;
}

}  // namespace debugpanel
