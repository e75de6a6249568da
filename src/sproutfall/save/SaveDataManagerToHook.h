#pragma once
// The hook's port through which the save manager's load answer enters the logic (and the record
// log) as an input.
#include "lattix/util/EnumValue.h"
#include "logging/SourcePos.h"

namespace sproutfall::save {

class SaveDataManagerToHook {
public:
    virtual ~SaveDataManagerToHook() = default;
    // command: SplashSceneInput.SaveDataLoadComplete with the save as serialized text.
    virtual void saveDataManagerComplete(const lattix::util::EnumValue& command, const logging::SourcePos& pos) = 0;
};

}  // namespace sproutfall::save
