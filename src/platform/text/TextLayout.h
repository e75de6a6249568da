#pragma once
// A text broken into lines and measured, and its picture: white glyphs on transparent, so the
// colour is applied when it is drawn.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/BitmapData.h"
#include "platform/text/TextFormat.h"

namespace platform::text {

class TextLayout {
public:
    // The gap between a field's edge and its text, on every side, in field units.
    static constexpr double GUTTER = 2;

    // Lays the text out at `scale` pixels per field unit. Lines break at "\n" (and "\r"), and,
    // when wrapWidth is given, before a word that would pass it (anywhere in a run without
    // blanks, as Japanese and Chinese are written).
    TextLayout(const std::string& utf8, const TextFormat& format, double scale = 1,
               std::optional<double> wrapWidth = std::nullopt);

    // The size the text takes, in field units, without the gutter.
    double textWidth() const { return textWidth_ / scale_; }
    double textHeight() const { return textHeight_ / scale_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // A picture of boxWidth x boxHeight field units (at the layout's scale), the lines aligned
    // inside the gutter; none when the text is empty or the box has no room.
    std::shared_ptr<image::BitmapData> render(double boxWidth, double boxHeight) const;

private:
    TextFormat format_;
    double scale_;
    std::vector<std::string> lines_;
    std::vector<int> widths_;
    int lineSkip_ = 0;
    int lineHeight_ = 0;
    int textWidth_ = 0;
    int textHeight_ = 0;
};

}  // namespace platform::text
