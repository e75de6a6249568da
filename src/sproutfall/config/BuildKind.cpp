#include "sproutfall/config/BuildKind.h"

namespace sproutfall::config {

const lattix::util::EnumType& BuildKind::type() {
    static const lattix::util::EnumType t("sproutfall.config.BuildKind", {"Debug", "Beta", "Release"});
    return t;
}

}  // namespace sproutfall::config
