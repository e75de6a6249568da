#pragma once
// The hook's ports of the game-server and game-service clients, keeping every input raised.
#include <vector>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/context/HookPorts.h"

namespace fakes {

class RecordingServiceHook : public sproutfall::context::HttpRequestServiceToHook,
                             public sproutfall::context::GamingClientServiceToHook,
                             public lattix::util::Object {
public:
    void httpRequestInput(const lattix::util::EnumValue& command, const logging::SourcePos&) override {
        inputs.push_back(command);
    }
    void gamingClientInput(const lattix::util::EnumValue& command, const logging::SourcePos&) override {
        inputs.push_back(command);
    }
    std::vector<lattix::util::EnumValue> inputs;
};

}  // namespace fakes
