#pragma once
// The build-information extension: the device's model and operating-system release, asked anew
// at each call.
#include <memory>
#include <string>

#include "sproutfall/extensions/ExtensionContext.h"

namespace sproutfall::extensions {

class GetBuild {
public:
    static constexpr const char* EXTENSION_ID = "jp.parvex.ane.android.GetBuild";

    // Opens the extension; fails when the platform has none.
    GetBuild();

    std::string getModel();
    std::string getVersionRelease();

private:
    std::string ask(const std::string& operation);

    std::shared_ptr<ExtensionContext> context_;
};

}  // namespace sproutfall::extensions
