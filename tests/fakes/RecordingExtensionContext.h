#pragma once
// A native extension for tests: keeps every call with its arguments, answers "isSigned" with a
// flag, and sends the status events a test asks for.
#include <string>
#include <vector>

#include "sproutfall/extensions/ExtensionContext.h"

namespace fakes {

class RecordingExtensionContext : public sproutfall::extensions::ExtensionContext {
public:
    struct Call {
        std::string operation;
        std::vector<lattix::util::Value> args;
    };

    lattix::util::Value call(const std::string& operation, const std::vector<lattix::util::Value>& args) override {
        calls.push_back({operation, args});
        if (operation == "isSigned") return answersText ? lattix::util::Value("true") : lattix::util::Value(isSigned);
        return {};
    }
    void setStatusListener(StatusListener l) override { listener = std::move(l); }

    // The extension's status event, as the platform delivers it between frames.
    void emit(const std::string& code, const std::string& level = "0") {
        if (listener) listener(code, level);
    }
    std::vector<std::string> operations() const {
        std::vector<std::string> names;
        for (const auto& c : calls) names.push_back(c.operation);
        return names;
    }

    bool isSigned = false;
    // "isSigned" answers the text "true" rather than a boolean.
    bool answersText = false;
    std::vector<Call> calls;
    StatusListener listener;
};

}  // namespace fakes
