/*
 * Puts named questions to the build-information extension through one context, opened in the
 * constructor and kept for the object's life.
 */
#include "sproutfall/extensions/GetBuild.h"

#include <stdexcept>

#include "sproutfall/extensions/ExtensionContextFactory.h"

namespace sproutfall::extensions {

GetBuild::GetBuild() : context_(ExtensionContextFactory::createExtensionContext(EXTENSION_ID)) {
    if (!context_) throw std::runtime_error(std::string("the extension ") + EXTENSION_ID + " is not available");
}

// An answer that is not text becomes an empty string, so callers cannot tell it from an empty
// answer.
std::string GetBuild::ask(const std::string& operation) {
    lattix::util::Value answer = context_->call(operation, {});
    return answer.isText() ? answer.asText() : std::string();
}

std::string GetBuild::getModel() { return ask("GetModel"); }

std::string GetBuild::getVersionRelease() { return ask("GetVersionRelease"); }

}  // namespace sproutfall::extensions
