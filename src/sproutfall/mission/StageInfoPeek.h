#pragma once
// What the stage select and the splash scene read of the stage progress.
#include <memory>
#include <optional>

#include "lattix/util/EnumValue.h"

namespace sproutfall::mission {

class StageDetail;

class StageInfoPeek {
public:
    virtual ~StageInfoPeek() = default;
    // A snapshot of the stage's detail after the availability update; it does not follow later
    // changes.
    virtual std::shared_ptr<const StageDetail> getStageStatus(const lattix::util::EnumValue& stage) = 0;
    virtual std::optional<lattix::util::EnumValue> getLatestStage() const = 0;
};

}  // namespace sproutfall::mission
