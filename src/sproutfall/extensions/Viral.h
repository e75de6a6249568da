#pragma once
// The share extension: hands a message and a PNG picture to the platform's share function.
#include <memory>
#include <string>

#include "sproutfall/extensions/ByteArray.h"
#include "sproutfall/extensions/ExtensionContext.h"

namespace sproutfall::extensions {

class Viral {
public:
    static constexpr const char* EXTENSION_ID = "jp.parvex.ane.android.Viral";

    // Opens the extension; fails when the platform has none.
    Viral();

    // The extension's answer text; nothing tells whether the player went through with the share.
    std::string share(const std::string& tweet, const std::shared_ptr<ByteArray>& bytes);

private:
    std::shared_ptr<ExtensionContext> context_;
};

}  // namespace sproutfall::extensions
