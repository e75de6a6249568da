#pragma once
// The stage progress: each stage's detail and the stage chosen last. Availability, titles,
// target times and kinds are recomputed from the clear statuses at every lookup, so only the
// statuses and the last choice carry information of their own.
#include <memory>
#include <optional>
#include <vector>

#include "lattix/util/EnumMap.h"
#include "lattix/util/serial/Record.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/mission/StageInfo.h"

namespace sproutfall::mission {

class StageInfoImpl : public StageInfo, public lattix::util::serial::Record {
    LATTIX_RECORD(StageInfoImpl)
public:
    static constexpr const char* kQualifiedName = "sproutfall.mission.StageInfoImpl";

    // A new progress: all 28 stages, only the tutorial available, latest stage the tutorial.
    StageInfoImpl();

    lattix::util::EnumMap<std::shared_ptr<StageDetail>> stageDetails;
    std::optional<lattix::util::EnumValue> latestStage;

    // StageInfoPeek
    std::shared_ptr<const StageDetail> getStageStatus(const lattix::util::EnumValue& stage) override;
    std::optional<lattix::util::EnumValue> getLatestStage() const override { return latestStage; }
    // StageInfo
    void setStageClear(const lattix::util::EnumValue& stage, const lattix::util::EnumValue& status) override;
    void setLatestStage(const lattix::util::EnumValue& stage) override { latestStage = stage; }

    // Refreshes every stage's detail and availability from the statuses by the unlock rules.
    // A stage that the map lacks (a stored map with a stage missing) comes in as not finished.
    void updateAvailability();
    // Puts a new detail for the stage: the given status, else the stage's current one, else None.
    void resetDetail(const lattix::util::EnumValue& stage, bool available = false,
                     const std::optional<lattix::util::EnumValue>& status = std::nullopt);
    // Stage1Scene to Stage20Scene, and ExStage1Scene to ExStage5Scene, in index order.
    static std::vector<lattix::util::EnumValue> getNormalStages();
    static std::vector<lattix::util::EnumValue> getExStages();

private:
    bool isCleared(const lattix::util::EnumValue& stage) const;
    std::optional<lattix::util::EnumValue> currentStatus(const lattix::util::EnumValue& stage) const;
};

}  // namespace sproutfall::mission
