#pragma once
// The kit-wide look of the debug controls: the font size of every label, and whether they use the
// game's embedded font or the device's own.
#include <string>

#include "platform/text/TextFormat.h"

namespace debugpanel::controls {

class ControlStyle {
public:
    static constexpr const char* DEVICE_FONT = "sans-serif";

    // Applies to the controls made afterwards.
    static void setStyle(bool embedFonts, double fontSize);
    static bool embedFonts();
    static double fontSize();
    // The text format of a control's label under the current style.
    static platform::text::TextFormat labelFormat();
};

}  // namespace debugpanel::controls
