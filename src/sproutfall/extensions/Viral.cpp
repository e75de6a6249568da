/*
 * Binds to the extension at construction or throws, so share can use the context without a null
 * check.
 */
#include "sproutfall/extensions/Viral.h"

#include <stdexcept>

#include "sproutfall/extensions/ExtensionContextFactory.h"

namespace sproutfall::extensions {

Viral::Viral() : context_(ExtensionContextFactory::createExtensionContext(EXTENSION_ID)) {
    if (!context_) throw std::runtime_error(std::string("the extension ") + EXTENSION_ID + " is not available");
}

std::string Viral::share(const std::string& tweet, const std::shared_ptr<ByteArray>& bytes) {
    lattix::util::Value answer = context_->call("Share", {tweet, bytes});
    // An answer that is not text becomes an empty string.
    return answer.isText() ? answer.asText() : std::string();
}

}  // namespace sproutfall::extensions
