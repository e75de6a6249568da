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
    SaveDataVersion3(std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus_,
                     std::shared_ptr<scene::challenge::date::ChallengeList2> challengeList_,
                     std::shared_ptr<mission::StageInfoImpl> stageInfo_, bool seOn_, bool bgmOn_,
                     bool descriptionOfChangeDisplay_, std::string uuid_, std::optional<std::string> userId_,
                     std::optional<std::string> servertime_)
        : SaveData("3", std::move(villageStatus_), std::move(stageInfo_), seOn_, bgmOn_, std::move(uuid_),
                   std::move(userId_), std::move(servertime_)),
          challengeList(std::move(challengeList_)),
          descriptionOfChangeDisplay(descriptionOfChangeDisplay_) {}

    std::shared_ptr<scene::challenge::date::ChallengeList2> challengeList;
    // While false, the stage select shows its notice of changes once and sets it.
    bool descriptionOfChangeDisplay = false;
};

}  // namespace sproutfall::save
