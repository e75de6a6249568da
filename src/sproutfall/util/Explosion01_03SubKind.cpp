#include "sproutfall/util/Explosion01_03SubKind.h"

namespace sproutfall::util {

const lattix::util::EnumType& Explosion01_03SubKind::type() {
    static const lattix::util::EnumType t(kQualifiedName, {"Any", "Explosion01", "Explosion02", "Explosion03"});
    return t;
}

}  // namespace sproutfall::util
