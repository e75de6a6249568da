#pragma once
// The stage progress as the result scenes and the stage select change it.
#include "sproutfall/mission/StageInfoPeek.h"

namespace sproutfall::mission {

class StageInfo : public StageInfoPeek {
public:
    virtual void setStageClear(const lattix::util::EnumValue& stage, const lattix::util::EnumValue& status) = 0;
    virtual void setLatestStage(const lattix::util::EnumValue& stage) = 0;
};

}  // namespace sproutfall::mission
