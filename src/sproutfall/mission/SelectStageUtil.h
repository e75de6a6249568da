#pragma once
// A stage's title, its displayed number and the tests that sort stages into endless, extra and
// paid ones.
#include <cstdint>
#include <string>

#include "lattix/util/EnumValue.h"

namespace sproutfall::mission {

class SelectStageUtil {
public:
    static const std::string& getStageName(const lattix::util::EnumValue& stage);
    // The extra stages go on from the normal ones (21 to 25). The tutorial and the endless
    // stages have no number: they fail with the
    // plain message "TUTORIAL", "Endless" or "Endless2".
    static int32_t getStageNumber(const lattix::util::EnumValue& stage);
    static bool isEndless(const lattix::util::EnumValue& stage);
    static bool isExStage(const lattix::util::EnumValue& stage);
    // The stages that cost currency to enter: the five extra stages and the second endless one.
    static bool isNeedToLiterStage(const lattix::util::EnumValue& stage);
};

}  // namespace sproutfall::mission
