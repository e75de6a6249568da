#pragma once
// The font of the dialogs and menu texts, and how a text field is switched to it.
#include "platform/gpu/TextField.h"

namespace sproutfall::util {

class TextUtil {
public:
    // The font embedded in the program.
    static constexpr const char* ROCKNROLL_FONT = "RocknRoll Regular";

    // Gives the field's whole text the named embedded font, keeping the rest of its format.
    static void changeFont(platform::gpu::TextField& field, const std::string& fontName);
};

}  // namespace sproutfall::util
