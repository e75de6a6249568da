/*
 * Runs a scrolling list as a small state machine: touches on the screen's layer set the state and
 * drag the rows, and draw, called once per frame, carries on a fling and updates the bar and
 * arrows. The position lives in the button layer's y, which rests at the pane's top and goes down
 * to that minus scrollRange. The atlas must be built before the pane, since the scroll bar's
 * picture comes from it. Nothing in this class leaves NotReady, so the owner sets scrollState and
 * scrollRange once its rows are in place.
 */
#include "sproutfall/ui/ScrollingList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/gpu/BitmapDrawing.h"
#include "platform/gpu/Quad.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::ui {

using platform::geom::Point;
using platform::gpu::Image;
using platform::gpu::Sprite;
using platform::gpu::TouchEvent;
using platform::gpu::TouchPhase;

namespace {

constexpr double kPaneTop = ScrollingList::SCROLL_LAYER_BASE_Y;
constexpr double kPaneLeft = ScrollingList::SCROLL_LAYER_BASE_X;
constexpr double kPaneWidth = ScrollingList::SCROLL_PANE_WIDTH;
constexpr double kPaneHeight = ScrollingList::SCROLL_PANE_HEIGHT;

platform::gpu::RenderDevice& device() { return util::PlatformContext::runtime().rendra().device(); }

std::string embeddedText(const std::string& item) {
    auto bytes = clipweave::EmbeddedItems::find(item);
    if (!bytes) throw std::runtime_error("the scrolling list needs the embedded item " + item);
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace

// Ten rows give 95 * 10 + 20 - 500 = 470; five rows give -5, which becomes 0, so a short list does
// not scroll.
double ScrollingList::scrollRangeFor(int rows) {
    return std::max(0.0, SELECT_BUTTON_DELTA_Y * rows + SCROLL_MARGIN_Y - SCROLL_AREA_HEIGHT);
}

// The number is padded with zeros, so 7 gives "button-detail0007"; one of more than four digits is
// written in full.
std::string ScrollingList::numbered(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + digits;
}

void ScrollingList::readyTextureAtlas(const std::string& partsClip, const std::string& descriptionItem,
                                      const std::string& name, int items,
                                      const std::function<platform::classic::MovieClipPtr(int)>& titleCell) {
    atlasBitmap_ = std::make_shared<platform::image::BitmapData>(ATLAS_SIZE, ATLAS_SIZE, true, 0x00000000);
    atlasDescription_ = platform::gpu::AtlasXmlReader::parse(embeddedText(descriptionItem), descriptionItem);

    // The parts at the origin and one title cell per item below them, drawn in one pass.
    auto canvas = Sprite::create();
    canvas->addChild(EmbeddedClips::create(partsClip));
    // Cells fill the grid row by row: k = 5 falls in column 1, row 1, at (234, 354), and is named
    // "button-detail0006". The count is not checked here; the grid holds 4 * 12 = 48 cells, the
    // last row ending at 294 + 11 * 60 + 58 = 1012 of the bitmap's 1024 pixels.
    for (int k = 0; k < items; ++k) {
        auto cell = titleCell(k);
        const int x = TEXTURE_TEXT_X + TEXTURE_TEXT_DX * (k % TEXTURE_TEXT_COL);
        const int y = TEXTURE_TEXT_Y + TEXTURE_TEXT_DY * (k / TEXTURE_TEXT_COL);
        cell->setPosition(x, y);
        canvas->addChild(cell);
        // The cells join the regions parsed for the parts, so one atlas serves both by name.
        atlasDescription_.push_back({numbered(ATLAS_DETAIL, k + 1),
                                     {double(x), double(y), double(TEXTURE_TEXT_WIDTH), double(TEXTURE_TEXT_HEIGHT)},
                                     std::nullopt});
    }
    // The drawing has to be finished before the texture is made from the bitmap below.
    platform::gpu::BitmapDrawing::draw(device(), *atlasBitmap_, *canvas);
    canvas->dispose();

    auto texture = platform::gpu::Texture::fromBitmap(device(), atlasBitmap_);
    atlas = std::make_shared<platform::gpu::TextureAtlas>(texture, atlasDescription_, name);
}

void ScrollingList::buildPane() {
    stageSelectButtonLayer = Sprite::create();
    // The layer starts at the top bound of the scroll range, the same y that moveButtonLayerTo and
    // the arrows measure from.
    stageSelectButtonLayer->setPosition(kPaneLeft, kPaneTop);
    stageSelectButtonClipLayer = Sprite::create();
    stageSelectButtonClipLayer->setClipRect(platform::geom::Rectangle{kPaneLeft, kPaneTop, kPaneWidth, kPaneHeight});
    stageSelectButtonClipLayer->addChild(stageSelectButtonLayer);
    auto pane = platform::gpu::Quad::create(kPaneWidth, kPaneHeight, 0x000000);
    pane->setPosition(kPaneLeft, kPaneTop);
    paneBackground_ = pane;
    // A missing atlas and an atlas without the bar's picture end in the same exception.
    auto bar = atlas ? atlas->getTexture(ATLAS_SCROLLBAR) : nullptr;
    if (!bar) throw std::runtime_error(std::string("the list's atlas has no picture ") + ATLAS_SCROLLBAR);
    scrollBar = Image::create(bar);
    scrollBar->setPosition(kPaneLeft + kPaneWidth - scrollBar->width(), kPaneTop);
    scrollBar->setVisible(false);
}

void ScrollingList::addPaneTo(Sprite& layer) {
    layer.addChild(paneBackground_);
    layer.addChild(stageSelectButtonClipLayer);
    layer.addChild(scrollBar);
}

void ScrollingList::setArrows(platform::gpu::DisplayObject& up, platform::gpu::DisplayObject& down) {
    arrowUp_ = &up;
    arrowDown_ = &down;
}

void ScrollingList::listenTo(const platform::gpu::SpritePtr& layer) {
    // The listener id doubles as the guard against listening twice. The layer is held weakly, so
    // the list does not keep the screen's layer alive.
    if (layerTouchListenerId_) return;
    layer_ = layer;
    layerTouchListenerId_ = layer->addEventListener(
        TouchEvent::TOUCH, [this](auto& e) { layerTouchListener(static_cast<TouchEvent&>(e)); });
}

void ScrollingList::layerTouchListener(TouchEvent& event) {
    auto layer = layer_.lock();
    if (!layer) return;
    const platform::gpu::Touch* touch = event.getTouch(*layer);
    if (!touch || scrollState == ScrollState::NotReady) return;
    const Point p = touch->getLocation(*layer);
    switch (touch->phase) {
        case TouchPhase::Began:
            // Outside the pane nothing changes: a running fling goes on.
            if (p.x >= kPaneLeft && p.x <= kPaneLeft + kPaneWidth && p.y >= kPaneTop && p.y <= kPaneTop + kPaneHeight) {
                // A press also halts a running fling, because draw moves the rows only in
                // AutoScroll.
                scrollState = ScrollState::Pressed;
                tapCoord = p;
                prevTouchCoord = p;
            }
            break;
        case TouchPhase::Moved:
            if (scrollState == ScrollState::Pressed) {
                // A move of exactly 10 still counts as a tap. The move that crosses the limit
                // changes the state but does not shift the rows.
                if (std::abs(tapCoord.x - p.x) > SWIPE_TOLERANCE || std::abs(tapCoord.y - p.y) > SWIPE_TOLERANCE) {
                    scrollState = ScrollState::Swiping;
                    tappables(false);
                }
            } else if (scrollState == ScrollState::Swiping) {
                // The distance since the previous move is both the drag of this event and, if the
                // finger lifts now, the starting speed of the fling.
                scrollVelocity = p.y - prevTouchCoord.y;
                moveButtonLayerTo(stageSelectButtonLayer->y() + scrollVelocity);
            }
            // This is updated before the swipe starts too, so the rows do not jump by the
            // tolerance: pressed at y 300 and moved to 312, then 315, they shift by 3 only.
            prevTouchCoord = p;
            break;
        case TouchPhase::Ended:
            tappables(true);
            scrollState = scrollState == ScrollState::Swiping ? ScrollState::AutoScroll : ScrollState::Released;
            break;
        default: break;
    }
}

void ScrollingList::draw() {
    switch (scrollState) {
        case ScrollState::NotReady: return;
        case ScrollState::Released: hideScrollBar(); break;
        case ScrollState::Pressed:
        case ScrollState::Swiping: drawScrollBar(); break;
        case ScrollState::AutoScroll:
            // The speed drops before the move, so a fling at 1 moves by 0.7, 0.4 and 0.1, and the
            // fourth frame sets it to 0 and the state to Released. The bar is hidden on the frame
            // after that.
            if (scrollVelocity < -SCROLL_SLOWDOWN) {
                scrollVelocity += SCROLL_SLOWDOWN;
            } else if (scrollVelocity > SCROLL_SLOWDOWN) {
                scrollVelocity -= SCROLL_SLOWDOWN;
            } else {
                scrollVelocity = 0;
                scrollState = ScrollState::Released;
            }
            // No bounce: a fling that runs into a bound rests there while it slows down.
            moveButtonLayerTo(stageSelectButtonLayer->y() + scrollVelocity);
            drawScrollBar();
            break;
    }
    // Read after the fling's move so that the arrows match this frame. With a range of 470, y =
    // 164 shows only the down arrow and y = -306 only the up arrow; with a range of 0 neither
    // shows.
    const double y = stageSelectButtonLayer->y();
    if (arrowDown_) arrowDown_->setVisible(y > kPaneTop - scrollRange);
    if (arrowUp_) arrowUp_->setVisible(y < kPaneTop);
}

void ScrollingList::drawScrollBar() {
    // Nothing to scroll means no bar, and it keeps the division by scrollRange below from dividing
    // by zero.
    if (scrollRange == 0) {
        hideScrollBar();
        return;
    }
    // The bar takes the share of the pane that the pane takes of the whole: a range of 470 gives
    // 504 * 504 / 974, about 261. Halfway down, with the layer at y = -71, the bar sits at about
    // 286, having used half of its free 243.
    const double height = kPaneHeight * kPaneHeight / (scrollRange + kPaneHeight);
    scrollBar->setVisible(true);
    scrollBar->setHeight(height);
    scrollBar->setY(kPaneTop + (kPaneTop - stageSelectButtonLayer->y()) / scrollRange * (kPaneHeight - height));
}

void ScrollingList::hideScrollBar() { scrollBar->setVisible(false); }

void ScrollingList::moveButtonLayerTo(double y) {
    // With a range of 470, a y of 200 is held to 164 and one of -400 to -306.
    y = std::max(y, kPaneTop - scrollRange);
    y = std::min(y, kPaneTop);
    stageSelectButtonLayer->setY(y);
}

void ScrollingList::addImageToRendraSprite(Sprite& sprite, const std::string& key, Point position) {
    try {
        auto texture = atlas->getTexture(key);
        if (!texture) return;
        auto image = Image::create(texture);
        image->setPosition(position.x, position.y);
        sprite.addChild(image);
    } catch (const std::exception&) {
        // A picture that cannot be made is left out of its row.
    }
}

void ScrollingList::addChildrenAsNumbers(Sprite& sprite, const std::string& prefix, int32_t value, Point position,
                                         double cellWidth, TextTextureAlign::Index align, int minDigits, double scale) {
    try {
        // Digit d has picture number d + 1. A false return for a missing picture ends the whole
        // number, not just that digit.
        auto place = [&](int digit, double x) {
            auto texture = atlas->getTexture(numbered(prefix, digit + 1));
            if (!texture) return false;
            auto image = Image::create(texture);
            image->setPosition(x, position.y);
            image->setScale(scale);
            sprite.addChild(image);
            return true;
        };
        if (value < 0) {
            // The zero's own picture width is used for the alignment here, and minDigits has no
            // effect.
            auto zero = atlas->getTexture(numbered(prefix, 1));
            if (!zero) return;
            const double w = zero->width();
            const double x = align == TextTextureAlign::Left     ? position.x
                             : align == TextTextureAlign::Center ? position.x - w / 2 * scale
                                                                 : position.x - w * scale;
            place(0, x);
            return;
        }
        int n = 0;
        for (int64_t rest = value; rest > 0; rest /= 10) ++n;
        // The count loop finds no digits in 0, so minDigits is what makes it show as a single 0 by
        // default.
        n = std::max(n, minDigits);
        // Ten-digit values need 64 bits, as the last step of the loop raises the power to 10^10.
        int64_t power = 1;
        for (int i = 0; i < n; ++i, power *= 10) {
            // Digits go from the units upwards. Left-aligned 305 at x = 100 with cells of 20 puts
            // the 5 at 140, the 0 at 120 and the 3 at 100.
            const int digit = int((value / power) % 10);
            double x = position.x - cellWidth * i * scale;
            if (align == TextTextureAlign::Left)
                x = position.x + cellWidth * (n - i - 1) * scale;
            else if (align == TextTextureAlign::Center)
                x = position.x + cellWidth * (n / 2.0 - i) * scale;
            if (!place(digit, x)) return;
        }
    } catch (const std::exception&) {
        // The digits drawn so far stay.
    }
}

void ScrollingList::dispose() {
    if (layerTouchListenerId_) {
        // The layer may already be gone, in which case there is nothing to unregister from.
        if (auto layer = layer_.lock()) layer->removeEventListener(TouchEvent::TOUCH, layerTouchListenerId_);
        layerTouchListenerId_ = 0;
    }
    layer_.reset();
    // Back in NotReady, draw and the touch handler return before they reach the layers released
    // below.
    scrollState = ScrollState::NotReady;
    // Dropping the callback also releases whatever the screen captured in it.
    setTappablesEnabled = nullptr;
    arrowUp_ = arrowDown_ = nullptr;
    // The rows go with the button layer, their pictures and listeners with them.
    if (stageSelectButtonLayer) stageSelectButtonLayer->dispose();
    // The null checks let this run for a list whose pane was never built, as the destructor may
    // do.
    if (stageSelectButtonClipLayer) stageSelectButtonClipLayer->dispose();
    if (paneBackground_) paneBackground_->dispose();
    if (scrollBar) scrollBar->dispose();
    stageSelectButtonLayer.reset();
    stageSelectButtonClipLayer.reset();
    paneBackground_.reset();
    scrollBar.reset();
    // The atlas goes last, after the images that show its textures.
    atlas.reset();
    atlasBitmap_.reset();
    atlasDescription_.clear();
}

}  // namespace sproutfall::ui
