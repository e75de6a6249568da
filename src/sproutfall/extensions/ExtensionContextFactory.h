#pragma once
// Opens native extensions by their identifier. On this platform every extension the game uses is
// served by a desktop stand-in; tests replace a stand-in with a fake of their own.
#include <functional>
#include <memory>
#include <string>

#include "sproutfall/extensions/ExtensionContext.h"

namespace sproutfall::extensions {

class ExtensionContextFactory {
public:
    using Maker = std::function<std::shared_ptr<ExtensionContext>()>;

    // A new context of the extension; null when the platform has no extension by that identifier.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId);
    // Whether the platform has an extension by that identifier.
    static bool provides(const std::string& extensionId);

    // Serves an identifier with another maker (a null maker removes the extension).
    static void install(const std::string& extensionId, Maker maker);
    // Back to the desktop stand-ins.
    static void restoreDefaults();
};

}  // namespace sproutfall::extensions
