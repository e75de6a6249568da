/*
 * Turns a font name into an open SDL_ttf font in two cached steps. The name is first resolved to a
 * file and face, through fontconfig or, failing that, a list of fixed paths; then that file is
 * opened at the wanted size and weight. The library owns the fonts it opens and closes them when
 * the process ends, so callers only borrow the pointers.
 */
#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <stdexcept>

#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

// Where fonts-noto-cjk puts its files, for a system whose fontconfig does not know them.
const char* const kCjkFallbacks[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts are closed while SDL_ttf is still running; after TTF_Quit they could no longer be
    // closed.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
    if (fontconfigUsed_) FcFini();
}

// Asks fontconfig for the best match and returns it only when its family fits the asked one. An
// empty lang adds no language to the pattern.
std::optional<FontLibrary::FontFile> FontLibrary::lookUp(const std::string& family, const std::string& lang) {
    if (!FcInit()) return std::nullopt;
    fontconfigUsed_ = true;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return std::nullopt;
    if (!lang.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    // FcFontMatch needs both substitutions done on the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // fontconfig always answers with something; only a font of the asked family counts.
        const std::string foundFamily = reinterpret_cast<const char*>(found);
        // The properties after the colon are cut off, so "Noto Sans CJK JP:style=Regular" is
        // compared as "Noto Sans CJK JP". Either name may contain the other: a found "Noto Sans
        // CJK" would pass too.
        const std::string asked = family.substr(0, family.find(':'));
        if (foundFamily.find(asked) != std::string::npos || asked.find(foundFamily) != std::string::npos)
            out = FontFile{reinterpret_cast<const char*>(file), index};
    }
    // The file and family strings belong to match, so the path is copied into out before this.
    FcPatternDestroy(match);
    return out;
}

FontLibrary::FontFile FontLibrary::resolve(const std::string& name) {
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    std::optional<FontFile> file;
    if (name != GAME_FONT && !name.empty()) file = lookUp(name, "");
    if (!file) file = lookUp("Noto Sans CJK JP:style=Regular", "ja");
    if (!file) {
        for (const char* path : kCjkFallbacks) {
            if (std::filesystem::exists(path)) {
                file = FontFile{path, 0};
                break;
            }
        }
    }
    if (!file) throw std::runtime_error("no CJK font found for \"" + name + "\" (install fonts-noto-cjk)");
    // Stored under the asked name even when a fallback was used, so fontconfig is not asked again
    // for it. A failure is not stored and is looked up anew.
    files_[name] = *file;
    return *file;
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize, bool bold) {
    const FontFile file = resolve(name);
    if (pixelSize < 1) pixelSize = 1;
    // The key holds the file, not the name, so two names that resolve to the same face share one
    // open font. Sizes below 1 were raised before this and share the entry of size 1.
    const auto key = std::make_tuple(file.path, file.faceIndex, pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (!f) throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

std::optional<uint32_t> FontLibrary::firstMissingGlyph(const std::string& name, const std::string& utf8) {
    // Any size would do, as the glyphs a font provides do not depend on it.
    TTF_Font* f = font(name, 16);
    for (uint32_t cp : Utf8::decode(utf8)) {
        if (cp == '\n' || cp == '\r') continue;
        if (!TTF_GlyphIsProvided32(f, cp)) return cp;
    }
    return std::nullopt;
}

}  // namespace platform::text
