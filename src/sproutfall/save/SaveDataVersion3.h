#pragma once
// The save record the game keeps and writes: upgrades and currency, the 25-challenge list, stage
// progress, the sound switches, the change-notice flag, the device id and the sign-up answer.
#include "sproutfall/save/SaveData.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"

namespace sproutfall::save {

class SaveDataVersion3 : public SaveData {
    LATTIX_RECORD(SaveDataVersion3)
public:
    static constexpr const char* kQualifiedName = "sproutfall.save.SaveDataVersion3";

    SaveDataVersion3() : SaveData("3") {}
    SaveDataVersion3(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus,
                     std::shared_ptr<scene::challenge::date::ChallengeList2> challengeList,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo, bool seOn, bool bgmOn,
                     bool descriptionOfChangeDisplay, std::string uuid, std::optional<std::string> userId,
                     std::optional<std::string> servertime)
        : SaveData("3", std::move(villageStatus), std::move(stageInfo), seOn, bgmOn, std::move(uuid),
                   std::move(userId), std::move(servertime)),
          challengeList(std::move(challengeList)),
          descriptionOfChangeDisplay(descriptionOfChangeDisplay) {}

    std::shared_ptr<scene::challenge::date::ChallengeList2> challengeList;
    // While false, the stage select shows its notice of changes once and sets it.
    bool descriptionOfChangeDisplay = false;
};

}  // namespace sproutfall::save
