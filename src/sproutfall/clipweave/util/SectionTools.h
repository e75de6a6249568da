#pragma once
// Compiles a timeline's sections into the control codes that the playhead looks up frame by
// frame, so that advancing is one lookup.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "lattix/util/EnumValue.h"
#include "sproutfall/clipweave/Section.h"

namespace sproutfall::clipweave::util {

using SectionList = std::vector<std::shared_ptr<Section>>;
using ControlCodeMap = std::map<int32_t, lattix::util::EnumValue>;

class SectionTools {
public:
    // Later sections win a shared frame; a last frame without a rule gets Goto(1). Fails on a
    // Goto whose target is missing or not unique, and on a section that is not a frame range.
    static ControlCodeMap toControlCodes(const SectionList& sections, int32_t totalFrames);
};

}  // namespace sproutfall::clipweave::util
