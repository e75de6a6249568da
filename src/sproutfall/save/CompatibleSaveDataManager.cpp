/*
 * Brings stored save records to the current version and delivers a loaded one to the hook.
 * versionUpDate checks the record as stored, rebuilds stage progress and challenge list for the
 * two older versions, and checks the result. complete then defers the answer through the timer,
 * and the record becomes text only when that task runs, so changes made to it during the wait are
 * included.
 */
#include "sproutfall/save/CompatibleSaveDataManager.h"

#include <stdexcept>

#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion1.h"
#include "sproutfall/save/SaveDataVersion2.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind.h"
#include "sproutfall/scene/splash/SplashSceneInput.h"

namespace sproutfall::save {

using mission::StageInfoImpl;
using scene::challenge::date::ChallengeList;
using scene::challenge::date::ChallengeList2;
using scene::challenge::date::ChallengeListKind2;
using scene::challenge::date::ChallengeNumberKind;
using scene::powerUp::data::VillageStatusImpl;

LATTIX_GEAR_META_TABLE(CompatibleSaveDataManager, lattix::core::GearHolderImpl,
                       M::absorb("hook", &CompatibleSaveDataManager::hook))

CompatibleSaveDataManager::CompatibleSaveDataManager(std::shared_ptr<OneShotTimer> timer) : timer_(std::move(timer)) {
    // Refused here, since complete uses the timer without testing it.
    if (!timer_) throw std::invalid_argument("the save manager needs a timer");
}

// The base has no storage, so save and load throw unless a subclass overrides them.
void CompatibleSaveDataManager::save(const SaveData&) { throw std::runtime_error("継承してください"); }

void CompatibleSaveDataManager::load() { throw std::runtime_error("継承してください"); }

std::shared_ptr<SaveDataVersion3> CompatibleSaveDataManager::versionUpDate(const std::shared_ptr<SaveData>& record) {
    if (!record) throw std::runtime_error(SaveDataCheck::BROKEN);
    // Runs ahead of the branches below, which dereference challengeList and stageInfo without
    // testing them.
    SaveDataCheck::checkStored(*record);
    std::shared_ptr<SaveDataVersion3> current;
    // A migrated record never shows the change notice as seen, so the stage select shows it once.
    if (auto v1 = std::dynamic_pointer_cast<SaveDataVersion1>(record); v1 && record->version == "1") {
        current = std::make_shared<SaveDataVersion3>(v1->villageStatus, challengeListCopy(*v1->challengeList),
                                                     updateStageInfo(*v1->stageInfo), v1->seOn, v1->bgmOn, false,
                                                     v1->uuid, v1->userId, v1->servertime);
    } else if (auto v2 = std::dynamic_pointer_cast<SaveDataVersion2>(record); v2 && record->version == "2") {
        current = std::make_shared<SaveDataVersion3>(v2->villageStatus, challengeListCopy(*v2->challengeList),
                                                     updateStageInfo(*v2->stageInfo), v2->seOn, v2->bgmOn, false,
                                                     v2->uuid, v2->userId, v2->servertime);
    } else {
        // A current record is returned as the same object, not a copy, so changes through either
        // pointer show in both.
        current = std::dynamic_pointer_cast<SaveDataVersion3>(record);
    }
    SaveDataCheck::checkCurrent(*current);
    return current;
}

std::shared_ptr<StageInfoImpl> CompatibleSaveDataManager::updateStageInfo(const StageInfoImpl& old) {
    auto info = std::make_shared<StageInfoImpl>();
    // Keys are entered anew, so the map follows today's stage order whatever the stored tree's.
    for (const auto& [index, entry] : old.stageDetails) info->stageDetails.set(entry.key, entry.value);
    // Besides the details this is the only value carried over; a field added to the stage progress
    // must be copied here as well or migration resets it.
    info->latestStage = old.latestStage;
    return info;
}

std::shared_ptr<ChallengeList2> CompatibleSaveDataManager::challengeListCopy(const ChallengeList& old) {
    // Challenges are matched by name and not by index, because the indexes shifted between the two
    // kinds. Renaming a kind would therefore break the migration of old records.
    ChallengeList2::Map map;
    // Each record moves to the kind of the same name: the site visits move from 21 and 22 to 23
    // and 24, and the two challenges added since get no record.
    for (const auto& [index, entry] : old.map)
        map.set(ChallengeListKind2::type().valueOf(entry.key.name()), entry.value);
    using N = ChallengeNumberKind;
    // Shortens the reads of old counters. They go to the constructor by position and share one
    // type, so the compiler would not notice two of them swapped. The final false, -1 and false
    // are fixed starting values, not read from the old list.
    auto number = [&old](N::Index i) { return old.getNumber(N::of(i)); };
    // The first endless best goes to its leaderboard again.
    return std::make_shared<ChallengeList2>(
        std::move(map), old.getFlag(N::of(N::FirstGrenadeFlag)), number(N::TotalTomatoHunt),
        number(N::TotalPumpkinHunt), number(N::TotalPepperHunt), number(N::TotalBambooHunt), number(N::TotalOnionHunt),
        number(N::TotalBeanHunt), number(N::TotalNasuHunt), old.getFlag(N::of(N::TwoHundredComboFlag)),
        number(N::TotalOnceBonus), number(N::TotalCounterchargeBonus), number(N::EndlessStageHunt), false, -1, false);
}

// Sound and music start switched on. The third true marks the change notice as seen, unlike in a
// migrated record, and the two empty values are the user id and server time that only sign-up
// gives.
std::shared_ptr<SaveDataVersion3> CompatibleSaveDataManager::newSaveData(std::string uuid) {
    return std::make_shared<SaveDataVersion3>(std::make_shared<VillageStatusImpl>(), std::make_shared<ChallengeList2>(),
                                              std::make_shared<StageInfoImpl>(), true, true, true, std::move(uuid),
                                              std::nullopt, std::nullopt);
}

void CompatibleSaveDataManager::complete(std::shared_ptr<SaveDataVersion3> record) {
    // Taken outside the task, so the hook is told the position in this method and not one inside
    // the lambda.
    const logging::SourcePos pos = LATTIX_POS;
    // The task holds what it needs itself, so a manager removed before the timer fires leaves
    // nothing dangling.
    timer_->schedule(1, [hook = hook, record = std::move(record), pos] {
        // The hook was copied when complete was called, so one connected during the wait is not
        // noticed. A missing hook raises its error in the timer's task, where the caller of
        // complete cannot catch it.
        if (!hook) throw std::runtime_error("the save manager's hook is not connected");
        hook->saveDataManagerComplete(
            scene::splash::SplashSceneInput::saveDataLoadComplete(SaveDataText::write(*record)), pos);
    });
}

}  // namespace sproutfall::save
