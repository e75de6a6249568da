#include "sproutfall/extensions/DesktopExtensionContext.h"

#include <stdexcept>

#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::extensions {

void DesktopExtensionContext::statusLater(std::string code, std::string level) {
    // A context not owned by a shared_ptr yields an empty weak pointer here, and its events would
    // be lost.
    std::weak_ptr<DesktopExtensionContext> self = weak_from_this();
    util::PlatformContext::setTimeout(1, [self, code = std::move(code), level = std::move(level)] {
        // The listener is looked up when the timer fires, so one set after statusLater() still
        // gets the event; with none set the event is dropped.
        auto s = self.lock();
        if (s && s->listener_) s->listener_(code, level);
    });
}

void DesktopExtensionContext::unknownOperation(const std::string& extension, const std::string& operation) {
    throw std::invalid_argument(extension + " has no operation named \"" + operation + "\"");
}

}  // namespace sproutfall::extensions
