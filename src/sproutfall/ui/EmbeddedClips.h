#pragma once
// The clip classes of the classic layer compiled into the program: every embedded item
// "clip.NAME" is a clip file, read the first time a clip is made, with the embedded pictures.
// Dialogs and menu screens make their clips here by class name.
#include <memory>
#include <string>

#include "platform/classic/ClipLibrary.h"

namespace sproutfall::ui {

class EmbeddedClips {
public:
    static constexpr const char* ITEM_PREFIX = "clip.";

    // A new clip of the class; throws std::runtime_error when no clip file has it.
    static platform::classic::MovieClipPtr create(const std::string& className);
    static const platform::classic::ClipLibrary& library();
    // Puts another library in the place of the embedded one (tests, tools); null goes back.
    static void install(std::shared_ptr<const platform::classic::ClipLibrary> library);
};

}  // namespace sproutfall::ui
