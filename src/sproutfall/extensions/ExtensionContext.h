#pragma once
// An open native extension: its operations are called by name with arguments in the extension's
// order, and it answers some of them later with status events (a code text and a level text).
#include <functional>
#include <string>
#include <vector>

#include "lattix/util/Value.h"

namespace sproutfall::extensions {

class ExtensionContext {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~ExtensionContext() = default;
    // The operation's result, null when it gives none. An operation the extension does not have
    // fails with std::invalid_argument.
    virtual lattix::util::Value call(const std::string& operation, const std::vector<lattix::util::Value>& args) = 0;
    // Where the status events go; they arrive between frames, never inside call().
    virtual void setStatusListener(StatusListener listener) = 0;
};

}  // namespace sproutfall::extensions
