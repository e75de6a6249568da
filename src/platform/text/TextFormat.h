#pragma once
// How a text looks: font, pixel size, colour, weight, and how its lines sit in their box.
#include <cstdint>
#include <string>

#include "platform/text/FontLibrary.h"

namespace platform::text {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font = FontLibrary::GAME_FONT;
    double size = 12;           // pixels of the field's own space
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::text
