/*
 * Breaks a text into lines, measures them and draws them into a bitmap. The constructor splits the
 * text into paragraphs, wraps each when a width is given, and keeps the lines with their pixel
 * widths and the total height. Render then only places those lines, using the same font, so it can
 * be called again for boxes of other sizes. Sizes are held in pixels and divided by the scale when
 * handed out.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

int measure(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

bool isBlank(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Marks that may not begin a line, and brackets that may not end one (Japanese and Chinese rules).
bool mayNotStartLine(uint32_t cp) {
    static const std::u32string marks =
        U"、。，．・：；？！ー…‥）」』】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.:;?!)]}";
    return marks.find(char32_t(cp)) != std::u32string::npos;
}
bool mayNotEndLine(uint32_t cp) {
    static const std::u32string marks = U"（「『【〔〈《“‘([{";
    return marks.find(char32_t(cp)) != std::u32string::npos;
}

// Splits one paragraph into lines no wider than `limit` pixels.
void wrap(TTF_Font* font, const std::string& para, int limit, std::vector<std::string>& out) {
    const std::vector<size_t> b = Utf8::boundaries(para);
    size_t start = 0;  // index into b
    while (start + 1 < b.size()) {
        // A line takes at least one code point, even one wider than the limit, or the outer loop
        // would never advance.
        size_t end = start + 1;
        size_t lastBreak = 0;
        while (end + 1 < b.size()) {
            // The whole candidate is measured each time, since kerning can make a string's width
            // differ from the sum of its glyphs.
            const std::string candidate = para.substr(b[start], b[end + 1] - b[start]);
            if (measure(font, candidate) > limit) break;
            size_t p = b[end];
            if (isBlank(Utf8::next(para, p))) lastBreak = end + 1;
            ++end;
        }
        // With end + 1 equal to b.size() the rest fits and is kept whole. A lastBreak of 0 means
        // no blank was passed.
        if (end + 1 < b.size() && lastBreak > start) {
            end = lastBreak;
        } else if (end + 1 < b.size()) {
            // Broken inside a run: the break moves back so no line starts with a closing mark
            // and none ends with an opening one.
            auto at = [&](size_t i) {
                size_t p = b[i];
                return Utf8::next(para, p);
            };
            while (end > start + 1 && (mayNotStartLine(at(end)) || mayNotEndLine(at(end - 1)))) --end;
        }
        out.push_back(para.substr(b[start], b[end] - b[start]));
        start = end;
        // A line never starts with the blanks it broke at.
        while (start + 1 < b.size()) {
            size_t p = b[start];
            if (!isBlank(Utf8::next(para, p))) break;
            ++start;
        }
    }
}

}  // namespace

TextLayout::TextLayout(const std::string& utf8, const TextFormat& format, double scale, std::optional<double> wrapWidth)
    : format_(format), scale_(scale > 0 ? scale : 1) {
    TTF_Font* font = FontLibrary::shared().font(format_.font, int(std::lround(format_.size * scale_)), format_.bold);
    lineSkip_ = TTF_FontLineSkip(font);
    lineHeight_ = TTF_FontHeight(font);
    std::string para;
    auto endParagraph = [&] {
        if (wrapWidth && !para.empty()) {
            // The gutter comes off both sides before scaling: a width of 100 at scale 2 leaves
            // (100 - 4) * 2 = 192 pixels. The floor of 1 keeps the limit positive in a very narrow
            // field.
            const int limit = std::max(1, int((*wrapWidth - 2 * GUTTER) * scale_));
            wrap(font, para, limit, lines_);
        } else {
            lines_.push_back(para);
        }
        para.clear();
    };
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n') {
            // "\r\n" counts as one break, not two.
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            endParagraph();
        } else {
            para += c;
        }
    }
    // The last paragraph has no line break to end it. An empty text thus gives one empty line, and
    // "a\n" gives two lines.
    endParagraph();
    for (const auto& line : lines_) {
        widths_.push_back(measure(font, line));
        textWidth_ = std::max(textWidth_, widths_.back());
    }
    const bool empty = lines_.size() == 1 && lines_[0].empty();
    // The skip counts between lines and the last line adds its own height: three lines with skip
    // 20 and height 18 take 58 pixels.
    textHeight_ = empty ? 0 : lineSkip_ * int(lines_.size() - 1) + lineHeight_;
}

std::shared_ptr<image::BitmapData> TextLayout::render(double boxWidth, double boxHeight) const {
    const int w = int(std::ceil(boxWidth * scale_)), h = int(std::ceil(boxHeight * scale_));
    if (w <= 0 || h <= 0 || textWidth_ == 0) return nullptr;
    TTF_Font* font = FontLibrary::shared().font(format_.font, int(std::lround(format_.size * scale_)), format_.bold);
    auto bitmap = std::make_shared<image::BitmapData>(w, h, true, 0);
    const int gutter = int(std::lround(GUTTER * scale_));
    const int inner = w - 2 * gutter;
    int y = gutter;
    if (format_.vAlign == TextVAlign::Center) y = (h - textHeight_) / 2;
    if (format_.vAlign == TextVAlign::Bottom) y = h - gutter - textHeight_;
    const SDL_Color white{255, 255, 255, 255};
    // The step to the next y also runs on continue, so an empty line keeps its space.
    for (size_t i = 0; i < lines_.size(); ++i, y += lineSkip_) {
        if (lines_[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), white);
        if (!line) continue;
        int x = gutter;
        // With inner 192, gutter 4 and a line of 92, x is 4 + 50 = 54.
        if (format_.align == TextAlign::Center) x = gutter + (inner - widths_[i]) / 2;
        if (format_.align == TextAlign::Right) x = gutter + inner - widths_[i];
        // Lines do not overlap, so each is copied as it is, its alpha included.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, line->w, line->h};
        SDL_BlitSurface(line, nullptr, bitmap->surface(), &dst);
        SDL_FreeSurface(line);
    }
    bitmap->touch();
    return bitmap;
}

}  // namespace platform::text
