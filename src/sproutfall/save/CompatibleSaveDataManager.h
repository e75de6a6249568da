#pragma once
// The save manager's shared part: migration of old records, and the load answer through the
// hook 1 ms later. Subclasses supply where the save is kept (save and load).
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/save/OneShotTimer.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/save/SaveDataManagerToHook.h"
#include "sproutfall/scene/challenge/date/ChallengeList.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"

namespace sproutfall::save {

class CompatibleSaveDataManager : public lattix::core::GearHolderImpl, public SaveDataManager {
    LATTIX_GEAR_META(CompatibleSaveDataManager)
public:
    explicit CompatibleSaveDataManager(std::shared_ptr<OneShotTimer> timer);

    // SaveDataManager
    std::shared_ptr<SaveDataVersion3> versionUpDate(const std::shared_ptr<SaveData>& record) override;
    void save(const SaveData& record) override;
    void load() override;

    // Answers a load: 1 ms later the record, written to text at that moment, goes to the hook.
    void complete(std::shared_ptr<SaveDataVersion3> record);
    // The migration steps: a new stage progress holding the old details, and the 25-challenge
    // list from the 23-challenge one.
    std::shared_ptr<mission::StageInfoImpl> updateStageInfo(const mission::StageInfoImpl& old);
    std::shared_ptr<scene::challenge::date::ChallengeList2> challengeListCopy(
        const scene::challenge::date::ChallengeList& old);

    // The record of a first start, before anything is saved.
    static std::shared_ptr<SaveDataVersion3> newSaveData(std::string uuid);

    std::string toString() const override { return "[object CompatibleSaveDataManager]"; }

    std::shared_ptr<SaveDataManagerToHook> hook;

private:
    std::shared_ptr<OneShotTimer> timer_;
};

}  // namespace sproutfall::save
