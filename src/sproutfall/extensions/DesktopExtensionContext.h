#pragma once
// The shared part of the desktop stand-ins of native extensions: one status listener, and status
// events sent on a 1 ms timer so that they arrive between frames like the phone's.
#include <memory>
#include <string>

#include "sproutfall/extensions/ExtensionContext.h"

namespace sproutfall::extensions {

class DesktopExtensionContext : public ExtensionContext, public std::enable_shared_from_this<DesktopExtensionContext> {
public:
    void setStatusListener(StatusListener listener) override { listener_ = std::move(listener); }

protected:
    // The event reaches the listener 1 ms later, unless the context is gone by then.
    void statusLater(std::string code, std::string level);
    [[noreturn]] static void unknownOperation(const std::string& extension, const std::string& operation);

private:
    StatusListener listener_;
};

}  // namespace sproutfall::extensions
