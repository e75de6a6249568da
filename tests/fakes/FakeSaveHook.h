#pragma once
// The hook's save port, keeping every input the save manager hands it.
#include <vector>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/save/SaveDataManagerToHook.h"

namespace fakes {

class FakeSaveHook : public sproutfall::save::SaveDataManagerToHook, public lattix::util::Object {
public:
    void saveDataManagerComplete(const lattix::util::EnumValue& command, const logging::SourcePos& pos) override {
        inputs.push_back(command);
        positions.push_back(pos);
    }
    std::vector<lattix::util::EnumValue> inputs;
    std::vector<logging::SourcePos> positions;
};

}  // namespace fakes
