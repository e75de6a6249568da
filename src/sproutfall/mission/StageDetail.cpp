/*
 * Fills, prints and describes for storage one stage's progress record. The full constructor puts
 * defaults in place of an absent kind or clear status, whereas a default-constructed record leaves
 * both empty, so readers of these fields still have to expect none.
 */
#include "sproutfall/mission/StageDetail.h"

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageType.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::mission {

using scene::stageSelect::SelectStage;

StageDetail::StageDetail(std::string name_, int32_t targetTime_, std::optional<lattix::util::EnumValue> selectStage_,
                         std::optional<lattix::util::EnumValue> type_,
                         std::optional<lattix::util::EnumValue> clearStatus_, bool isAvailable_)
    : name(std::move(name_)),
      targetTime(targetTime_),
      selectStage(std::move(selectStage_)),
      type(type_ ? std::move(type_) : StageType::of(StageType::NormalStage)),
      clearStatus(clearStatus_ ? std::move(clearStatus_) : StageClearStatus::of(StageClearStatus::None)),
      isAvailable(isAvailable_) {}

std::string StageDetail::toString() const {
    // Empty optionals print as "null", which keeps a default-constructed record printable.
    auto text = [](const std::optional<lattix::util::EnumValue>& v) { return v ? v->toString() : "null"; };
    return "{ name : " + name + ", targetTime : " + std::to_string(targetTime) +
           ", selectStage : " + text(selectStage) + ", type : " + text(type) + ", clearStatus : " + text(clearStatus) +
           ", isAvailable : " + (isAvailable ? "true" : "false") + " }";
}

// Ties each member to the name it has in the record. The three enum fields also pass their enum
// type, because an EnumValue member alone does not say which enum it belongs to. A member left out
// of this table is not part of the described record.
LATTIX_RECORD_TABLE(StageDetail, lattix::util::serial::Record, F::field("name", &StageDetail::name),
                    F::field("targetTime", &StageDetail::targetTime),
                    F::field("selectStage", &StageDetail::selectStage, SelectStage::type()),
                    F::field("type", &StageDetail::type, StageType::type()),
                    F::field("clearStatus", &StageDetail::clearStatus, StageClearStatus::type()),
                    F::field("isAvailable", &StageDetail::isAvailable))

}  // namespace sproutfall::mission
