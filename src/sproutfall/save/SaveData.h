#pragma once
// A stored save record of any version: the fields that every version has. The version text tells
// the versions apart; each version's class declares its stored fields itself.
#include <memory>
#include <optional>
#include <string>

#include "lattix/util/serial/Record.h"
#include "sproutfall/mission/StageInfoImpl.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

namespace sproutfall::save {

class SaveData : public lattix::util::serial::Record {
public:
    std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus;
    std::shared_ptr<mission::StageInfoImpl> stageInfo;
    bool seOn = false;
    bool bgmOn = false;
    // The device's unique id; the user id and server time that sign-up gave, none before it.
    std::string uuid;
    std::optional<std::string> userId;
    std::optional<std::string> servertime;
    // "1", "2" or "3": set by each version's constructor, never passed in.
    std::string version;

protected:
    explicit SaveData(std::string version_) : version(std::move(version_)) {}
    SaveData(std::string version_, std::shared_ptr<scene::powerUp::data::VillageStatusImpl> villageStatus_,
             std::shared_ptr<mission::StageInfoImpl> stageInfo_, bool seOn_, bool bgmOn_, std::string uuid_,
             std::optional<std::string> userId_, std::optional<std::string> servertime_)
        : villageStatus(std::move(villageStatus_)),
          stageInfo(std::move(stageInfo_)),
          seOn(seOn_),
          bgmOn(bgmOn_),
          uuid(std::move(uuid_)),
          userId(std::move(userId_)),
          servertime(std::move(servertime_)),
          version(std::move(version_)) {}
};

}  // namespace sproutfall::save
