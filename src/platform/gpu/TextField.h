#pragma once
// A text in a box: one format for the whole text, lines aligned in the box, the box sized to the
// text when asked. Setting the width or height changes the box, not the scale. An input field
// takes typed text while it has the focus (the classic stage gives it) and shows a caret.
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextureSource.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace platform::gpu {

enum class TextAutoSize { None, Horizontal, Vertical, Both };

class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create(double width, double height, std::string text = "",
                                             text::TextFormat format = {}) {
        return std::shared_ptr<TextField>(new TextField(width, height, std::move(text), std::move(format)));
    }

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const text::TextFormat& format() const { return format_; }
    void setFormat(const text::TextFormat& f);
    void setFont(const std::string& font);
    void setFontSize(double size);
    void setColor(uint32_t rgb);
    void setAlign(text::TextAlign align);
    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize a);
    // Breaks lines at the box's width.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);

    // Input fields.
    bool isInput() const { return input_; }
    void setInput(bool i) { input_ = i; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool p);
    // 0: no limit, in code points.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }
    bool hasFocus() const { return focused_; }
    void setFocused(bool f) { focused_ = f; }
    // Typing into an input field: appends what fits, or takes the last code point away.
    void insertText(const std::string& utf8);
    void deleteBackward();

    // The box, in the field's own units.
    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The size the text itself takes.
    double textWidth() const;
    double textHeight() const;

    geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;

protected:
    TextField(double width, double height, std::string text, text::TextFormat format);

private:
    std::string shownText() const;
    const text::TextLayout& layout() const;
    void changed();

    std::string text_;
    text::TextFormat format_;
    double width_;
    double height_;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool wordWrap_ = false;
    bool input_ = false;
    bool password_ = false;
    bool focused_ = false;
    int maxChars_ = 0;
    mutable std::optional<text::TextLayout> layout_;  // at scale 1, for sizes
    std::shared_ptr<TextureSource> picture_;
    double pictureScale_ = 0;
    bool pictureDirty_ = true;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform::gpu
