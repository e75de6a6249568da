#pragma once
// The save manager's contract, published under this type: load the save once at start-up (the
// answer comes later through the hook), save the whole record, and bring a record of any stored
// version to the current one.
#include <memory>

#include "lattix/core/GearHolderLow.h"
#include "sproutfall/save/SaveData.h"
#include "sproutfall/save/SaveDataVersion3.h"

namespace sproutfall::save {

class SaveDataManager : public virtual lattix::core::GearHolder {
public:
    // The current form of a record read from outside; fails with SaveDataCheck::BROKEN for an
    // unknown version or a record that does not pass the checks, changing nothing.
    virtual std::shared_ptr<SaveDataVersion3> versionUpDate(const std::shared_ptr<SaveData>& record) = 0;
    // Writes the whole record and returns once it is on disk; a failure throws, and the save
    // on disk stays as it was.
    virtual void save(const SaveData& record) = 0;
    // Returns at once; the loaded (or new) record arrives later through the hook.
    virtual void load() = 0;
};

}  // namespace sproutfall::save
