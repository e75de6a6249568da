#include "sproutfall/util/Splash01_03SubKind.h"

namespace sproutfall::util {

const lattix::util::EnumType& Splash01_03SubKind::type() {
    static const lattix::util::EnumType t(kQualifiedName, {"Any", "Splash01", "Splash02", "Splash03"});
    return t;
}

}  // namespace sproutfall::util
