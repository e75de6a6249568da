#pragma once
// The fonts of the game's texts, opened once per file, size and weight. A font name is looked up
// with fontconfig; the game's own font name ("RocknRoll Regular") and any name that finds nothing
// stand for the CJK font from fonts-noto-cjk, since the texts mix Japanese, Traditional and
// Simplified Chinese.
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform::text {

class FontLibrary {
public:
    static constexpr const char* GAME_FONT = "RocknRoll Regular";

    struct FontFile {
        std::string path;
        long faceIndex = 0;
    };

    // The library of the process; opens SDL_ttf on first use.
    static FontLibrary& shared();
    ~FontLibrary();

    // Throws std::runtime_error when not even the CJK font can be found.
    FontFile resolve(const std::string& name);
    // A font of a pixel size; throws std::runtime_error when the file cannot be opened.
    TTF_Font* font(const std::string& name, int pixelSize, bool bold = false);
    // The first code point of the text that the font has no glyph for, or none.
    std::optional<uint32_t> firstMissingGlyph(const std::string& name, const std::string& utf8);

private:
    FontLibrary();
    std::optional<FontFile> lookUp(const std::string& family, const std::string& lang);
    std::map<std::string, FontFile> files_;
    bool fontconfigUsed_ = false;
    std::map<std::tuple<std::string, long, int, bool>, TTF_Font*> fonts_;
};

}  // namespace platform::text
