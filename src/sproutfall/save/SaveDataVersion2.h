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
    SaveDataVersion2(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus,
                     std::shared_ptr<scene::challenge::date::ChallengeList> challengeList,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo, bool seOn, bool bgmOn,
                     bool descriptionOfChangeDisplay, std::string uuid, std::optional<std::string> userId,
                     std::optional<std::string> servertime)
        : SaveData("2", std::move(villageStatus), std::move(stageInfo), seOn, bgmOn, std::move(uuid),
                   std::move(userId), std::move(servertime)),
          challengeList(std::move(challengeList)),
          descriptionOfChangeDisplay(descriptionOfChangeDisplay) {}

    std::shared_ptr<scene::challenge::date::ChallengeList> challengeList;
    bool descriptionOfChangeDisplay = false;
};

}  // namespace sproutfall::save
