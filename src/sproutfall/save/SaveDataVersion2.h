/*
 * Holds a version 2 save in its own shape for reading before migration. It keeps the same
 * challenge list type as version 1 and differs by one flag, with the version text fixed at "2" by
 * both constructors.
 */
#pragma once
// The save record of version "2": version 1 with the change-notice flag. Only read, to be
// migrated.
#include "sproutfall/save/SaveData.h"
#include "sproutfall/scene/challenge/date/ChallengeList.h"

namespace sproutfall::save {

class SaveDataVersion2 : public SaveData {
    LATTIX_RECORD(SaveDataVersion2)
public:
    static constexpr const char* kQualifiedName = "sproutfall.save.SaveDataVersion2";

    SaveDataVersion2() : SaveData("2") {}
    SaveDataVersion2(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus_,
                     std::shared_ptr<scene::challenge::date::ChallengeList> challengeList_,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo_, bool seOn_, bool bgmOn_,
                     bool descriptionOfChangeDisplay_, std::string uuid_, std::optional<std::string> userId_,
                     std::optional<std::string> servertime_)
        : SaveData("2", std::move(villageStatus_), std::move(stageInfo_), seOn_, bgmOn_, std::move(uuid_),
                   std::move(userId_), std::move(servertime_)),
          challengeList(std::move(challengeList_)),
          descriptionOfChangeDisplay(descriptionOfChangeDisplay_) {}

    std::shared_ptr<scene::challenge::date::ChallengeList> challengeList;
    // SaveDataFields detects this member by name at compile time: renaming it would still compile
    // but would silently drop the flag from the stored fields.
    bool descriptionOfChangeDisplay = false;
};

}  // namespace sproutfall::save
