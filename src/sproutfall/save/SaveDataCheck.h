#pragma once
// The checks a save record from outside (the save file, a downloaded save) passes before it may
// replace the save in memory: a record that fails them is broken and is not used.
#include "sproutfall/save/SaveData.h"
#include "sproutfall/save/SaveDataVersion3.h"

namespace sproutfall::save {

class SaveDataCheck {
public:
    static constexpr const char* BROKEN = "セーブデータが壊れています。";

    // Before migration: a known version text, the class of that version, and the three
    // sub-records present. Fails with BROKEN.
    static void checkStored(const SaveData& record);
    // The current record as it will be used: every sub-record and stored entry present, four
    // villager posts, levels 1 to 5, currency 0 to 999999, a latest stage. Fails with BROKEN.
    static void checkCurrent(const SaveDataVersion3& record);
};

}  // namespace sproutfall::save
