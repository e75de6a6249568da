#pragma once
// The desktop stand-in of the share extension: each share becomes a numbered pair of files in
// "shares/" in the storage folder, "share-0001.png" with the picture and "share-0001.txt" with
// the message, numbered on from the highest already there.
#include "sproutfall/extensions/DesktopExtensionContext.h"

namespace sproutfall::extensions {

class ShareFolderExtension : public DesktopExtensionContext {
public:
    static constexpr const char* FOLDER = "shares";

    // "Share" (message text, PNG bytes): answers the name the pair was written under, or, when
    // the files cannot be written, a text that begins with "error".
    lattix::util::Value call(const std::string& operation, const std::vector<lattix::util::Value>& args) override;
};

}  // namespace sproutfall::extensions
