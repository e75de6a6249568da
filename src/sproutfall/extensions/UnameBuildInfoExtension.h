#pragma once
// The desktop stand-in of the build-information extension: the model is the machine's hardware
// name and the release the kernel's, both from uname.
#include "sproutfall/extensions/DesktopExtensionContext.h"

namespace sproutfall::extensions {

class UnameBuildInfoExtension : public DesktopExtensionContext {
public:
    // "GetModel", "GetVersionRelease"; both answer a text.
    lattix::util::Value call(const std::string& operation, const std::vector<lattix::util::Value>& args) override;
};

}  // namespace sproutfall::extensions
