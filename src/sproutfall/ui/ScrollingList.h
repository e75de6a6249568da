#pragma once
// The touch-scrolled list of large GPU buttons that the stage select and the challenge list show
// in a clipped pane: the scroll states driven by the touches on the screen's GPU layer, taps that
// count while the finger stays within 10 pixels, flings that slow down linearly, hard bounds,
// the proportional scroll bar and the arrows, and the run-time atlas the rows are drawn from (a
// parts clip and one pre-rendered title cell per item), with numbers made of digit pictures.
// A screen owns one, fills its button layer with rows and says which rows the player may tap.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/gpu/AtlasXmlReader.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/ui/ScrollState.h"
#include "sproutfall/ui/TextTextureAlign.h"

namespace sproutfall::ui {

class ScrollingList {
public:
    // The list pane on the GPU layer, and the rows in the button layer.
    static constexpr double SCROLL_LAYER_BASE_X = 40;
    static constexpr double SCROLL_LAYER_BASE_Y = 164;
    static constexpr double SCROLL_PANE_WIDTH = 400;
    static constexpr double SCROLL_PANE_HEIGHT = 504;
    static constexpr double SELECT_BUTTON_BASE_X = 20;
    static constexpr double SELECT_BUTTON_BASE_Y = 0;
    static constexpr double SCROLL_MARGIN_Y = 20;
    static constexpr double SELECT_BUTTON_DELTA_Y = 95;
    static constexpr double SCROLL_AREA_HEIGHT = 500;
    // Pixels a press may move along each axis and still be a tap.
    static constexpr double SWIPE_TOLERANCE = 10;
    // How much a fling slows down, in pixels per frame, each frame.
    static constexpr double SCROLL_SLOWDOWN = 0.3;
    // The grid of pre-drawn title cells in the run-time atlas.
    static constexpr int TEXTURE_TEXT_X = 4;
    static constexpr int TEXTURE_TEXT_Y = 294;
    static constexpr int TEXTURE_TEXT_DX = 230;
    static constexpr int TEXTURE_TEXT_DY = 60;
    static constexpr int TEXTURE_TEXT_WIDTH = 223;
    static constexpr int TEXTURE_TEXT_HEIGHT = 58;
    static constexpr int TEXTURE_TEXT_COL = 4;
    static constexpr int TEXTURE_TEXT_ROW = 12;
    static constexpr int ATLAS_SIZE = 1024;
    // The title cells are named by this prefix and the item's number from 1.
    static constexpr const char* ATLAS_DETAIL = "button-detail";
    static constexpr const char* ATLAS_SCROLLBAR = "scrollbar";

    ScrollingList() = default;
    ~ScrollingList() { dispose(); }
    ScrollingList(const ScrollingList&) = delete;
    ScrollingList& operator=(const ScrollingList&) = delete;

    // How far a list of that many rows can move up from its top position.
    static double scrollRangeFor(int rows);
    // The name of a picture in a numbered family: prefix + number in four digits.
    static std::string numbered(const std::string& prefix, int number);

    // Builds the atlas: the parts clip at the origin and, for each item k from 0, the title cell
    // that `titleCell(k)` makes, on the grid from y = 294 down, named "button-detail" + (k + 1).
    // `descriptionItem` is the embedded description of the parts clip's pictures.
    void readyTextureAtlas(const std::string& partsClip, const std::string& descriptionItem, const std::string& name,
                           int items, const std::function<platform::classic::MovieClipPtr(int)>& titleCell);
    // Makes the button layer at the pane's top, its clip layer, the pane's black quad and the
    // hidden scroll bar (the atlas's "scrollbar"); the atlas must be ready.
    void buildPane();
    // Puts the pane on the layer, bottom to top: the black quad, the clip layer holding the
    // button layer, the scroll bar.
    void addPaneTo(platform::gpu::Sprite& layer);
    // The screen clip's arrows, shown while rows are hidden above or below; they must outlive the list.
    void setArrows(platform::gpu::DisplayObject& up, platform::gpu::DisplayObject& down);
    // Takes the touches of the screen's GPU layer (once, however often it is called) until dispose.
    void listenTo(const platform::gpu::SpritePtr& layer);

    // The touch handler on the screen's whole GPU layer.
    void layerTouchListener(platform::gpu::TouchEvent& event);
    // The per-frame step: the fling, the scroll bar and the arrows.
    void draw();
    void drawScrollBar();
    void hideScrollBar();
    // The button layer's y, held within the scroll range.
    void moveButtonLayerTo(double y);

    // Adds one picture of the atlas; a picture the atlas lacks is left out.
    void addImageToRendraSprite(platform::gpu::Sprite& sprite, const std::string& key, platform::geom::Point position);
    // Adds a number made of the digit pictures prefix + "0001" (0) to prefix + "0010" (9); a
    // negative value shows a single 0; any fault stops the drawing, keeping the digits added.
    void addChildrenAsNumbers(platform::gpu::Sprite& sprite, const std::string& prefix, int32_t value,
                              platform::geom::Point position, double cellWidth,
                              TextTextureAlign::Index align = TextTextureAlign::Left, int minDigits = 1,
                              double scale = 1);

    // Stops listening and lets go of the rows, the pane and the atlas; a second call does nothing.
    void dispose();

    // The screen's rows that the player may tap: called with false when a drag becomes a swipe,
    // so that its release cannot trigger the row it began on, and with true at every touch's
    // end. The screen shows each such row released and sets its button's enabled flag.
    std::function<void(bool enabled)> setTappablesEnabled;

    ScrollState::Index scrollState = ScrollState::NotReady;
    double scrollVelocity = 0;
    double scrollRange = 0;
    platform::geom::Point tapCoord;
    platform::geom::Point prevTouchCoord;
    platform::gpu::SpritePtr stageSelectButtonLayer;
    platform::gpu::SpritePtr stageSelectButtonClipLayer;
    platform::gpu::ImagePtr scrollBar;
    // The screen's start-up counter.
    int frameCount = 0;
    std::shared_ptr<platform::gpu::TextureAtlas> atlas;

private:
    void tappables(bool enabled) {
        if (setTappablesEnabled) setTappablesEnabled(enabled);
    }

    platform::gpu::DisplayObjectPtr paneBackground_;
    std::shared_ptr<platform::image::BitmapData> atlasBitmap_;
    std::vector<platform::gpu::AtlasRegion> atlasDescription_;
    platform::gpu::DisplayObject* arrowUp_ = nullptr;
    platform::gpu::DisplayObject* arrowDown_ = nullptr;
    std::weak_ptr<platform::gpu::Sprite> layer_;
    platform::runtime::EventDispatcher::ListenerId layerTouchListenerId_ = 0;
};

}  // namespace sproutfall::ui
