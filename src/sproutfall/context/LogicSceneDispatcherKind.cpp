#include "sproutfall/context/LogicSceneDispatcherKind.h"

namespace sproutfall::context {

const lattix::util::EnumType& LogicSceneDispatcherKind::type() {
    static const lattix::util::EnumType t("sproutfall.context.LogicSceneDispatcherKind", {"Update", "ViewInput", "Deactive"});
    return t;
}

}  // namespace sproutfall::context
