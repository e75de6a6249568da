#include "sproutfall/extensions/ExtensionContextFactory.h"

#include <map>

#include "sproutfall/extensions/GetBuild.h"
#include "sproutfall/extensions/GooglePlayGameServices.h"
#include "sproutfall/extensions/LocalGameServicesExtension.h"
#include "sproutfall/extensions/ShareFolderExtension.h"
#include "sproutfall/extensions/UnameBuildInfoExtension.h"
#include "sproutfall/extensions/Viral.h"

namespace sproutfall::extensions {

namespace {

std::map<std::string, ExtensionContextFactory::Maker> defaults() {
    return {
        {GooglePlayGameServices::EXTENSION_ID, [] { return std::make_shared<LocalGameServicesExtension>(); }},
        {GetBuild::EXTENSION_ID, [] { return std::make_shared<UnameBuildInfoExtension>(); }},
        {Viral::EXTENSION_ID, [] { return std::make_shared<ShareFolderExtension>(); }},
    };
}

// Being a function-local static, the table is built on the first call, so it is ready even for
// callers that run during static initialization.
std::map<std::string, ExtensionContextFactory::Maker>& makers() {
    static std::map<std::string, ExtensionContextFactory::Maker> m = defaults();
    return m;
}

}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContextFactory::createExtensionContext(const std::string& extensionId) {
    auto it = makers().find(extensionId);
    return it == makers().end() ? nullptr : it->second();
}

// Looks at the table without running the maker, so true does not promise that opening gives a
// non-null context.
bool ExtensionContextFactory::provides(const std::string& extensionId) { return makers().count(extensionId) > 0; }

void ExtensionContextFactory::install(const std::string& extensionId, Maker maker) {
    if (maker)
        makers()[extensionId] = std::move(maker);
    else
        makers().erase(extensionId);
}

void ExtensionContextFactory::restoreDefaults() { makers() = defaults(); }

}  // namespace sproutfall::extensions
