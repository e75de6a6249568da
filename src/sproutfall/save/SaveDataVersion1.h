/*
 * Holds a version 1 save in its own shape, so that old text can be read before it is migrated.
 * Both constructors fix the version text at "1", which SaveDataCheck::checkStored matches against
 * this class.
 */
#pragma once
// The save record of version "1": the 23-challenge list and no change-notice flag. Only read,
// to be migrated.
#include "sproutfall/save/SaveData.h"
#include "sproutfall/scene/challenge/date/ChallengeList.h"

namespace sproutfall::save {

class SaveDataVersion1 : public SaveData {
    LATTIX_RECORD(SaveDataVersion1)
public:
    static constexpr const char* kQualifiedName = "sproutfall.save.SaveDataVersion1";

    // Leaves challengeList null, a state checkStored refuses until the field is filled.
    SaveDataVersion1() : SaveData("1") {}
    SaveDataVersion1(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus_,
                     std::shared_ptr<scene::challenge::date::ChallengeList> challengeList_,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo_, bool seOn_, bool bgmOn_, std::string uuid_,
                     std::optional<std::string> userId_, std::optional<std::string> servertime_)
        : SaveData("1", std::move(villageStatus_), std::move(stageInfo_), seOn_, bgmOn_, std::move(uuid_),
                   std::move(userId_), std::move(servertime_)),
          challengeList(std::move(challengeList_)) {}

    // SaveDataFields takes this member by name, so it must be called the same in every version.
    std::shared_ptr<scene::challenge::date::ChallengeList> challengeList;
};

}  // namespace sproutfall::save
