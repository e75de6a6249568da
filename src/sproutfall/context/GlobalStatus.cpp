/*
 * Defines the shared status's version string and enum types, and turns the plain report number
 * into a level, with unexpected numbers falling to the one that sends nothing.
 */
#include "sproutfall/context/GlobalStatus.h"

namespace sproutfall::context {

std::string GlobalStatus::APP_VERSION;

LATTIX_ENUM_TYPE(ReproduceMode, "sproutfall.context.ReproduceMode");

LATTIX_ENUM_TYPE(ReportPlayDataLevel, "sproutfall.context.ReportPlayDataLevel");

ReportPlayDataLevel::Index GlobalStatus::getReportPlayDataLevel() const {
    switch (reportPlayDataLevel) {
        case 1: return ReportPlayDataLevel::ErrorMessage;
        case 2: return ReportPlayDataLevel::ErrorReproduce;
        default: return ReportPlayDataLevel::None;
    }
}

}  // namespace sproutfall::context
