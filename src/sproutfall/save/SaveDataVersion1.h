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

    SaveDataVersion1() : SaveData("1") {}
    SaveDataVersion1(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus,
                     std::shared_ptr<scene::challenge::date::ChallengeList> challengeList,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo, bool seOn, bool bgmOn, std::string uuid,
                     std::optional<std::string> userId, std::optional<std::string> servertime)
        : SaveData("1", std::move(villageStatus), std::move(stageInfo), seOn, bgmOn, std::move(uuid),
                   std::move(userId), std::move(servertime)),
          challengeList(std::move(challengeList)) {}

    std::shared_ptr<scene::challenge::date::ChallengeList> challengeList;
};

}  // namespace sproutfall::save
