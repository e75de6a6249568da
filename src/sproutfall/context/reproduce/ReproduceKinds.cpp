#include "sproutfall/context/reproduce/ReproduceKinds.h"

namespace sproutfall::context::reproduce {

const lattix::util::EnumType& ReproduceDiffuseKey::type() {
    static const lattix::util::EnumType t("sproutfall.context.reproduce.ReproduceDiffuseKey", {"ReproduceKey"});
    return t;
}

const lattix::util::EnumType& SnapshotKind::type() {
    static const lattix::util::EnumType t("sproutfall.context.reproduce.SnapshotKind", {"Initialize"});
    return t;
}

const lattix::util::EnumType& UpdateKind::type() {
    static const lattix::util::EnumType t("sproutfall.context.reproduce.UpdateKind", {"ViewInput"});
    return t;
}

}  // namespace sproutfall::context::reproduce
