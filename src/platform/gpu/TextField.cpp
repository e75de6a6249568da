/*
 * Lays the text out at two scales: a cached layout at scale 1 answers size questions, and a second
 * one at the display's pixel density is rendered into a texture. Setters that affect the layout
 * end in changed(), which only marks both as stale, so several changes between two frames cost one
 * redraw. render() rebuilds the picture when needed, draws it tinted with the text colour, then
 * adds the caret of a focused input field.
 */
#include "platform/gpu/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/Painter.h"
#include "platform/text/Utf8.h"

namespace platform::gpu {

namespace {

// Text is drawn at the pixel density it appears at, in steps, so a scaled or zoomed field stays
// sharp without being drawn again for every small change of scale.
double pixelScaleOf(const geom::Matrix& m) {
    // The root of the determinant is the average scale of both axes: 2 by 2 gives 4, then 2. A
    // mirrored field has a negative determinant, hence fabs.
    const double s = std::sqrt(std::fabs(m.determinant()));
    // Rounds up to quarters, so 1.1 becomes 1.25. The lower limit also keeps the scale above zero,
    // because render() divides by it.
    return std::clamp(std::ceil(s * 4) / 4, 0.25, 8.0);
}

}  // namespace

TextField::TextField(double width, double height, std::string text, text::TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), width_(width), height_(height) {}

void TextField::changed() {
    layout_.reset();
    pictureDirty_ = true;
}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}

void TextField::setFormat(const text::TextFormat& f) {
    if (f == format_) return;
    format_ = f;
    changed();
}

void TextField::setFont(const std::string& font) {
    // The change is made on a copy because setFormat() compares with format_; an edit in place
    // would look like no change and skip the redraw.
    auto f = format_;
    f.font = font;
    setFormat(f);
}

void TextField::setFontSize(double size) {
    auto f = format_;
    f.size = size;
    setFormat(f);
}

// The colour is applied when the white glyphs are drawn, so nothing needs redrawing.
void TextField::setColor(uint32_t rgb) { format_.color = rgb; }

void TextField::setAlign(text::TextAlign align) {
    auto f = format_;
    f.align = align;
    setFormat(f);
}

void TextField::setAutoSize(TextAutoSize a) {
    autoSize_ = a;
    changed();
}

void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    changed();
}

void TextField::setDisplayAsPassword(bool p) {
    password_ = p;
    changed();
}

// Control characters, line breaks among them, are dropped. The limit counts the text already
// there: with "abcd" and a limit of 5, inserting "xy" adds only "x".
void TextField::insertText(const std::string& utf8) {
    std::string t = text_;
    for (uint32_t cp : text::Utf8::decode(utf8)) {
        if (cp < 0x20 || cp == 0x7F) continue;
        if (maxChars_ > 0 && int(text::Utf8::length(t)) >= maxChars_) break;
        t += text::Utf8::encode(cp);
    }
    // One call at the end means one invalidation, or none when nothing was added.
    setText(std::move(t));
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    const auto b = text::Utf8::boundaries(text_);
    // The last boundary is the end of the text and the one before it is where the last code point
    // starts, so a multi-byte character is removed whole.
    setText(text_.substr(0, b[b.size() - 2]));
}

std::string TextField::shownText() const {
    if (!password_) return text_;
    // One star for each code point, not each byte, so the masked text has the length the user
    // typed.
    return std::string(text::Utf8::length(text_), '*');
}

const text::TextLayout& TextField::layout() const {
    if (!layout_) {
        // Wrapping needs a fixed width. When the width follows the text, wrapping at it would be
        // circular, so wordWrap_ is ignored then. render() repeats this condition, and the two
        // must agree or the picture would not match the measured size.
        const bool wraps = wordWrap_ && (autoSize_ == TextAutoSize::None || autoSize_ == TextAutoSize::Vertical);
        layout_.emplace(shownText(), format_, 1.0, wraps ? std::optional<double>(width_) : std::nullopt);
    }
    return *layout_;
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }

double TextField::boxWidth() const {
    // The measured width is rounded up and gets a gutter on both sides, as the text starts one
    // gutter in.
    if (autoSize_ == TextAutoSize::Horizontal || autoSize_ == TextAutoSize::Both)
        return std::ceil(textWidth()) + 2 * text::TextLayout::GUTTER;
    return width_;
}

double TextField::boxHeight() const {
    if (autoSize_ == TextAutoSize::Vertical || autoSize_ == TextAutoSize::Both)
        return std::ceil(textHeight()) + 2 * text::TextLayout::GUTTER;
    return height_;
}

void TextField::setWidth(double w) {
    // The given width is in the parent's units, so it is divided by the scale: 100 at scale 2
    // stores 50. A scale of zero counts as 1 to avoid dividing by zero.
    width_ = w / (scaleX() != 0 ? std::fabs(scaleX()) : 1);
    changed();
}

void TextField::setHeight(double h) {
    height_ = h / (scaleY() != 0 ? std::fabs(scaleY()) : 1);
    changed();
}

geom::Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, boxWidth(), boxHeight()});
}

void TextField::render(Painter& painter, const RenderState& state) {
    const double w = boxWidth(), h = boxHeight();
    const double scale = pixelScaleOf(state.matrix);
    // The picture is redrawn after a change, at a new density step, or when its SDL texture is
    // gone.
    if (pictureDirty_ || scale != pictureScale_ || (picture_ && !picture_->sdlTexture())) {
        pictureDirty_ = false;
        pictureScale_ = scale;
        const bool wraps = wordWrap_ && (autoSize_ == TextAutoSize::None || autoSize_ == TextAutoSize::Vertical);
        text::TextLayout sharp(shownText(), format_, scale, wraps ? std::optional<double>(width_) : std::nullopt);
        auto bitmap = sharp.render(w, h);
        if (!bitmap) {
            // With no bitmap the old picture must go, or the previous text would still be drawn.
            picture_.reset();
        } else if (picture_ && picture_->width() == bitmap->width() && picture_->height() == bitmap->height()) {
            // The texture is reused when the pixel size is unchanged, which update() requires.
            picture_->update(std::move(bitmap));
        } else {
            picture_ = painter.device().createTexture(std::move(bitmap));
        }
    }
    if (picture_) {
        const Texture texture(picture_);
        // Dividing by the scale turns pixels back into local units: 200 pixels at scale 2 cover
        // 100 units.
        const geom::Rectangle local{0, 0, picture_->width() / scale, picture_->height() / scale};
        painter.drawQuad(state.matrix, local, &texture, state.tint(format_.color), state.alpha);
    }
    if (input_ && focused_) {
        // The caret after the last character of the last line.
        const double lineH = format_.size * 1.2;
        // The text width is capped at the inner width, so text wider than the box does not push
        // the caret out of it.
        double cx = text::TextLayout::GUTTER + std::min(textWidth(), std::max(0.0, w - 2 * text::TextLayout::GUTTER));
        if (format_.align == text::TextAlign::Right) cx = w - text::TextLayout::GUTTER;
        const double cy = text::TextLayout::GUTTER + std::max(0.0, textHeight() - lineH);
        painter.drawQuad(state.matrix, {cx, cy, 1, lineH}, nullptr, state.tint(format_.color), state.alpha);
    }
}

void TextField::dispose() {
    if (isDisposed()) return;
    picture_.reset();
    DisplayObject::dispose();
}

}  // namespace platform::gpu
