#pragma once
// One stage's progress as the stage progress keeps and stores it: title, target time, stage,
// kind, clear status and availability. Only the clear status is the player's own; the rest is
// refreshed from the stage tables at every update.
#include <cstdint>
#include <optional>
#include <string>

#include "lattix/util/EnumValue.h"
#include "lattix/util/serial/Record.h"

namespace sproutfall::mission {

class StageDetail : public lattix::util::serial::Record {
    LATTIX_RECORD(StageDetail)
public:
    static constexpr const char* kQualifiedName = "sproutfall.mission.StageDetail";

    StageDetail() = default;
    // An absent kind is NormalStage, an absent clear status None.
    StageDetail(std::string name, int32_t targetTime, std::optional<lattix::util::EnumValue> selectStage,
                std::optional<lattix::util::EnumValue> type = std::nullopt,
                std::optional<lattix::util::EnumValue> clearStatus = std::nullopt, bool isAvailable = false);

    std::string name;
    int32_t targetTime = 0;
    std::optional<lattix::util::EnumValue> selectStage;
    std::optional<lattix::util::EnumValue> type;
    std::optional<lattix::util::EnumValue> clearStatus;
    bool isAvailable = false;

    std::string toString() const override;
};

}  // namespace sproutfall::mission
