#pragma once
// A save manager that keeps each saved record as text and tells a test when it saves; it loads
// nothing, so a test puts the record into the shared status itself.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/save/SaveDataText.h"

namespace fakes {

class RecordingSaveDataManager : public lattix::core::GearHolderImpl, public sproutfall::save::SaveDataManager {
public:
    std::shared_ptr<sproutfall::save::SaveDataVersion3> versionUpDate(
        const std::shared_ptr<sproutfall::save::SaveData>&) override {
        throw std::logic_error("the recording save manager migrates nothing");
    }
    void save(const sproutfall::save::SaveData& record) override {
        if (onSave) onSave(record);
        saved.push_back(sproutfall::save::SaveDataText::write(record));
    }
    void load() override {}
    std::string toString() const override { return "[object RecordingSaveDataManager]"; }

    std::vector<std::string> saved;
    std::function<void(const sproutfall::save::SaveData&)> onSave;
};

}  // namespace fakes
