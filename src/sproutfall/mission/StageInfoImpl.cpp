/*
 * Keeps a StageDetail for each stage and works out from the clear statuses which stages are open.
 * Both getStageStatus and setStageClear run updateAvailability, which counts the cleared stages
 * and then rebuilds every detail through resetDetail. Only the clear status is carried from the
 * old detail to the new one; title, target time, kind and availability are derived afresh.
 */
#include "sproutfall/mission/StageInfoImpl.h"

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/mission/StageType.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::mission {

using lattix::util::EnumValue;
using scene::stageSelect::SelectStage;

// Leaves every stage with the status None, so at first the tutorial alone is available.
StageInfoImpl::StageInfoImpl() {
    for (int i = 0; i < SelectStage::COUNT; ++i) resetDetail(SelectStage::of(SelectStage::Index(i)));
    updateAvailability();
    latestStage = SelectStage::of(SelectStage::StageTutorial);
}

// The refresh replaces the detail objects, it does not edit them. A pointer handed out earlier
// thus stays valid but keeps its old values, and callers must ask again to see changes.
std::shared_ptr<const StageDetail> StageInfoImpl::getStageStatus(const EnumValue& stage) {
    updateAvailability();
    try {
        const std::shared_ptr<StageDetail>& detail = stageDetails.at(stage);
        if (detail) return detail;
    } catch (const std::exception&) {}
    // The lookup falls back on a placeholder rather than failing the screen that asked.
    return std::make_shared<StageDetail>("---", 0, SelectStage::of(SelectStage::Stage1Scene),
                                         StageType::of(StageType::NormalStage),
                                         StageClearStatus::of(StageClearStatus::None), false);
}

void StageInfoImpl::setStageClear(const EnumValue& stage, const EnumValue& status) {
    const std::optional<EnumValue> current = getStageStatus(stage)->clearStatus;
    // A status of another enum type is mapped to -1 and ends in the default case, even if its
    // index happens to equal one of the cases.
    switch (&status.type() == &StageClearStatus::type() ? status.index() : -1) {
        case StageClearStatus::TutorialDone:
        case StageClearStatus::EndlessPlayed: resetDetail(stage, true, status); break;
        case StageClearStatus::Cleared: {
            // The best, that is the smallest, clear time is kept.
            const std::optional<int32_t> best = StageClearStatus::clearTime(current);
            const std::optional<int32_t> time = StageClearStatus::clearTime(status);
            // With a best of 90 seconds, a time of 95 is dropped and one of 80 replaces it.
            // Without an earlier Cleared status the new one is stored whatever its time.
            if (!(best && time && *time > *best)) resetDetail(stage, true, status);
            break;
        }
        default: break;  // None records nothing.
    }
    // Has to follow the reset so that the new clear is counted. It also overrules the availability
    // of true passed above.
    updateAvailability();
}

// Reads the map directly: going through getStageStatus would run updateAvailability, which calls
// back here, and never end.
std::optional<EnumValue> StageInfoImpl::currentStatus(const EnumValue& stage) const {
    const std::shared_ptr<StageDetail>* detail = stageDetails.find(stage);
    if (!detail || !*detail) return std::nullopt;
    return (*detail)->clearStatus;
}

// TutorialDone and EndlessPlayed carry no time and so do not count as cleared.
bool StageInfoImpl::isCleared(const EnumValue& stage) const {
    return StageClearStatus::clearTime(currentStatus(stage)).has_value();
}

void StageInfoImpl::resetDetail(const EnumValue& stage, bool available, const std::optional<EnumValue>& status) {
    // Without a given status the old one is fetched before the entry is overwritten below;
    // otherwise each refresh would wipe the player's progress.
    std::optional<EnumValue> clearStatus = status ? status : currentStatus(stage);
    if (!clearStatus) clearStatus = StageClearStatus::of(StageClearStatus::None);
    stageDetails.set(stage, std::make_shared<StageDetail>(SelectStageUtil::getStageName(stage),
                                                          StageNormCount().getStageNormCount(stage), stage,
                                                          StageType::forStage(stage), clearStatus, available));
}

void StageInfoImpl::updateAvailability() {
    int normalCleared = 0;
    // Counts clears anywhere in the range, including stages that are currently closed.
    for (const EnumValue& s : getNormalStages()) normalCleared += isCleared(s) ? 1 : 0;
    int exCleared = 0;
    for (const EnumValue& s : getExStages()) exCleared += isCleared(s) ? 1 : 0;

    const std::optional<EnumValue> tutorial = currentStatus(SelectStage::of(SelectStage::StageTutorial));
    const bool tutorialDone = tutorial && &tutorial->type() == &StageClearStatus::type() &&
                              tutorial->index() == StageClearStatus::TutorialDone;
    // Normal stages open one after another: every stage up to and including the first one not
    // cleared, none after it, even a cleared one.
    bool passedFirstUncleared = false;

    // Must run in enum order, as passedFirstUncleared carries over from one normal stage to the
    // next. With the tutorial done and stages 1, 2 and 4 cleared, stages 1 to 3 open and stage 4
    // stays closed.
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const EnumValue stage = SelectStage::of(SelectStage::Index(i));
        bool available = false;
        switch (SelectStage::Index(i)) {
            case SelectStage::StageTutorial: available = true; break;
            case SelectStage::StageEndless: available = normalCleared >= 10; break;
            // Twenty is the full number of normal stages, so a single uncleared one keeps the
            // first extra stage shut.
            case SelectStage::ExStage1Scene: available = normalCleared == 20; break;
            // The later extra stages open with the number of extra stages cleared, in any order.
            case SelectStage::ExStage2Scene: available = exCleared >= 1; break;
            case SelectStage::ExStage3Scene: available = exCleared >= 2; break;
            case SelectStage::ExStage4Scene: available = exCleared >= 3; break;
            case SelectStage::ExStage5Scene: available = exCleared >= 4; break;
            case SelectStage::StageEndless2: available = exCleared == 5; break;
            default:
                if (!passedFirstUncleared) {
                    // Until the tutorial is done, even the first normal stage stays closed.
                    available = tutorialDone;
                    if (!isCleared(stage)) passedFirstUncleared = true;
                }
                break;
        }
        // No status is passed, so the stored one survives and the isCleared checks of later rounds
        // are unaffected.
        resetDetail(stage, available);
    }
}

std::vector<EnumValue> StageInfoImpl::getNormalStages() {
    std::vector<EnumValue> out;
    for (int i = SelectStage::Stage1Scene; i <= SelectStage::Stage20Scene; ++i)
        out.push_back(SelectStage::of(SelectStage::Index(i)));
    return out;
}

std::vector<EnumValue> StageInfoImpl::getExStages() {
    std::vector<EnumValue> out;
    for (int i = SelectStage::ExStage1Scene; i <= SelectStage::ExStage5Scene; ++i)
        out.push_back(SelectStage::of(SelectStage::Index(i)));
    return out;
}

// Availability read back from storage is provisional, since the next getStageStatus or
// setStageClear derives it again.
LATTIX_RECORD_TABLE(StageInfoImpl, lattix::util::serial::Record,
                    F::field("stageDetails", &StageInfoImpl::stageDetails, SelectStage::type()),
                    F::field("latestStage", &StageInfoImpl::latestStage, SelectStage::type()))

}  // namespace sproutfall::mission
