#include "sproutfall/context/GlobalStatus.h"

namespace sproutfall::context {

std::string GlobalStatus::APP_VERSION;

const lattix::util::EnumType& ReproduceMode::type() {
    static const lattix::util::EnumType t("sproutfall.context.ReproduceMode", {"Record", "Replay"});
    return t;
}

const lattix::util::EnumType& ReportPlayDataLevel::type() {
    static const lattix::util::EnumType t("sproutfall.context.ReportPlayDataLevel", {"None", "ErrorMessage", "ErrorReproduce"});
    return t;
}

ReportPlayDataLevel::Index GlobalStatus::getReportPlayDataLevel() const {
    switch (reportPlayDataLevel) {
        case 1: return ReportPlayDataLevel::ErrorMessage;
        case 2: return ReportPlayDataLevel::ErrorReproduce;
        default: return ReportPlayDataLevel::None;
    }
}

}  // namespace sproutfall::context
