/*
 * Decides whether a save record may be used, by throwing at the first condition that does not
 * hold. Control runs from the version text to the class it implies, then to the sub-records, and
 * for a current record on to the ranges and entries inside them. Nothing is repaired or changed.
 */
#include "sproutfall/save/SaveDataCheck.h"

#include <initializer_list>
#include <stdexcept>

#include "sproutfall/save/SaveDataVersion1.h"
#include "sproutfall/save/SaveDataVersion2.h"
#include "sproutfall/scene/powerUp/data/PowerUpRaiseCost.h"

namespace sproutfall::save {

using scene::powerUp::data::PowerUpRaiseCost;
using scene::powerUp::data::VillageStatusImpl;

static void require(bool holds) {
    if (!holds) throw std::runtime_error(SaveDataCheck::BROKEN);
}

void SaveDataCheck::checkStored(const SaveData& record) {
    // The text and the class must agree: a record marked "2" that is really a SaveDataVersion1
    // makes the cast null and fails. The cast also reaches challengeList, which each version
    // declares itself.
    if (record.version == "1") {
        auto* v1 = dynamic_cast<const SaveDataVersion1*>(&record);
        require(v1 && v1->challengeList);
    } else if (record.version == "2") {
        auto* v2 = dynamic_cast<const SaveDataVersion2*>(&record);
        require(v2 && v2->challengeList);
    } else if (record.version == "3") {
        auto* v3 = dynamic_cast<const SaveDataVersion3*>(&record);
        require(v3 && v3->challengeList);
    } else {
        require(false);
    }
    require(record.villageStatus && record.stageInfo);
}

void SaveDataCheck::checkCurrent(const SaveDataVersion3& record) {
    // Must come first, since it proves the pointers dereferenced below are not null. It also
    // rejects a version text other than "3", because the cast to an older class fails here.
    checkStored(record);

    const VillageStatusImpl& village = *record.villageStatus;
    for (int32_t level : {village.playerPenetrationLevel, village.playerTargettingLevel, village.playerGrenadeLevel,
                          village.villagerRangeLevel, village.villagerTriggerLevel, village.villagerPowerLevel})
        require(level >= 1 && level <= PowerUpRaiseCost::MAX_LEVEL);
    require(village.villagerPlaced.size() == size_t(VillageStatusImpl::POST_COUNT));
    require(village.currentLiter >= 0 && village.currentLiter <= VillageStatusImpl::MAX_LITER);

    // An empty map passes; only an entry with a null value fails.
    for (const auto& [index, entry] : record.challengeList->map) require(entry.value != nullptr);
    for (const auto& [index, entry] : record.stageInfo->stageDetails) require(entry.value != nullptr);
    require(record.stageInfo->latestStage.has_value());
}

}  // namespace sproutfall::save
