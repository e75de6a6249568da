/*
 * Keeps one style for the whole process, which setStyle replaces and labelFormat turns into a
 * fresh TextFormat. That format is returned by value, so a later setStyle does not change the ones
 * already handed out.
 */
#include "debugpanel/controls/ControlStyle.h"

namespace debugpanel::controls {

namespace {
struct Style {
    bool embedFonts = false;
    double fontSize = 13;
};
Style& style() {
    static Style s;
    return s;
}
}  // namespace

void ControlStyle::setStyle(bool embedFonts, double fontSize) { style() = {embedFonts, fontSize}; }
bool ControlStyle::embedFonts() { return style().embedFonts; }
double ControlStyle::fontSize() { return style().fontSize; }

platform::text::TextFormat ControlStyle::labelFormat() {
    platform::text::TextFormat f;
    f.font = style().embedFonts ? platform::text::FontLibrary::GAME_FONT : DEVICE_FONT;
    f.size = style().fontSize;
    f.color = 0x333333;
    return f;
}

}  // namespace debugpanel::controls
