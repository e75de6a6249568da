/*
 * Changes the font in a copy of the field's format, then sets that copy back.
 */
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::util {

void TextUtil::changeFont(platform::gpu::TextField& field, const std::string& fontName) {
    platform::text::TextFormat format = field.format();
    format.font = fontName;
    field.setFormat(format);
}

}  // namespace sproutfall::util
