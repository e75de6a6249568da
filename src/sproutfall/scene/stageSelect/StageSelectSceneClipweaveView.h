#pragma once
// The stage select's view: the menu background, a touch-scrolled list with one row per available
// stage on the GPU layer, and the screen clip with the back, options, power-up and challenge
// buttons, the scroll arrows and the notice badges on the classic layer over it. It builds itself
// over its first frames behind the loading image, opens the screen's dialogs and turns every tap
// into an input for the scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/gpu/AtlasXmlReader.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/stageSelect/ButtonSet.h"
#include "sproutfall/scene/stageSelect/ScrollState.h"
#include "sproutfall/scene/stageSelect/StageSelectViewOrder.h"
#include "sproutfall/scene/stageSelect/TextTextureAlign.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/ui/ButtonClipWrapper.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::mission {
class StageInfo;
}

namespace sproutfall::scene::stageSelect {

class StageSelectSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public StageSelectViewOrder {
    LATTIX_GEAR_META(StageSelectSceneClipweaveView)
public:
    // The list pane on the GPU layer, and the rows in the button layer.
    static constexpr double SCROLL_LAYER_BASE_X = 40;
    static constexpr double SCROLL_LAYER_BASE_Y = 164;
    static constexpr double SCROLL_PANE_WIDTH = 400;
    static constexpr double SCROLL_PANE_HEIGHT = 504;
    static constexpr double SELECT_BUTTON_BASE_X = 20;
    static constexpr double EXTRA_BUTTON_BASE_X = 104;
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

    // The pictures of the run-time atlas.
    static constexpr const char* ATLAS_DETAIL = "button-detail";
    static constexpr const char* ATLAS_BUTTON_NORMAL_UP = "button-normal-up";
    static constexpr const char* ATLAS_BUTTON_NORMAL_DOWN = "button-normal-down";
    static constexpr const char* ATLAS_BUTTON_TUTORIAL_UP = "button-tutorial-up";
    static constexpr const char* ATLAS_BUTTON_TUTORIAL_DOWN = "button-tutorial-down";
    static constexpr const char* ATLAS_BUTTON_EXTRA_UP = "button-extra-up";
    static constexpr const char* ATLAS_BUTTON_EXTRA_DOWN = "button-extra-down";
    static constexpr const char* ATLAS_BUTTON_GP_UP = "button-googlePlay-up";
    static constexpr const char* ATLAS_BUTTON_GP_DOWN = "button-googlePlay-down";
    static constexpr const char* ATLAS_KILLCOUNT = "killCount-text";
    static constexpr const char* ATLAS_CLEAR = "clear-message";
    static constexpr const char* ATLAS_STAR_NONE = "star-none";
    static constexpr const char* ATLAS_STAR_SILVER = "star-silver";
    static constexpr const char* ATLAS_STAR_GOLD = "star-gold";
    static constexpr const char* ATLAS_NUM_WHITE_BIG = "number-white-big";
    static constexpr const char* ATLAS_NUM_WHITE_BIG_EMPTY = "number-white-big-empty";
    static constexpr const char* ATLAS_NUM_WHITE = "number-white";
    static constexpr const char* ATLAS_NUM_WHITE_EXTRA = "number-white-extra";
    static constexpr const char* ATLAS_NUM_BLACK = "number-black";
    static constexpr const char* ATLAS_NUM_RED = "number-red";
    static constexpr const char* ATLAS_SCROLLBAR = "scrollbar";
    static constexpr const char* ATLAS_NOTICE = "notice-icon";

    // The authored clips and the description of the parts clip's pictures.
    static constexpr const char* SCREEN_CLIP = "StageSelect";
    static constexpr const char* PARTS_CLIP = "StageButtonParts";
    static constexpr const char* TITLE_CELL_CLIP = "StageButtonPartsTitle";
    static constexpr const char* ATLAS_DESCRIPTION_ITEM = "picture.StageSelectButtonAtlus";

    StageSelectSceneClipweaveView();

    // StageSelectViewOrder
    void waitInputForFewFrames() override;
    void stageShortageWarning(int32_t cost) override;
    void stageConsumptionSelection(int32_t cost, const lattix::util::EnumValue& stage) override;
    void showRendraViewOnUIReady();
    void showFlashViewOnUIReady();
    void run();
    void readyTextureAtlas(mission::StageInfo& stageInfo);
    void onTapGPButton_endless2();
    void onTapGPButton_endless1();
    void notice(challenge::date::ChallengeListPeek2& challenges,
                const powerUp::data::VillageStateusPeek& village) override;
    void layerTouchListener(platform::gpu::TouchEvent& event);
    void initStageSelectButton(mission::StageInfo& stageInfo, challenge::date::ChallengeListPeek2& challenges);
    void init();
    void hideScrollBar();
    void guideToReview() override;
    void drawScrollBar();
    void draw();
    void descriptionOfChange() override;
    void changeTitleSelectSceneButton_click();
    void changePowerButton_click();
    void changeGameOptionSceneButton_click();
    void changeChallengeButton_click();
    void async();
    // Adds one picture of the atlas; a picture the atlas lacks is left out.
    void addImageToRendraSprite(platform::gpu::Sprite& sprite, const std::string& key, platform::geom::Point position);
    // Adds a number made of the digit pictures prefix + "0001" (0) to prefix + "0010" (9); a
    // negative value shows a single 0; any fault stops the drawing, keeping the digits added.
    void addChildrenAsNumbers(platform::gpu::Sprite& sprite, const std::string& prefix, int32_t value,
                              platform::geom::Point position, double cellWidth,
                              TextTextureAlign::Index align = TextTextureAlign::Left, int minDigits = 1,
                              double scale = 1);

    // How far the list of that many rows can move up from its top position.
    static double scrollRangeFor(int rows);
    // The name of the picture in a numbered family: prefix + number in four digits.
    static std::string numbered(const std::string& prefix, int number);

    std::string toString() const override { return "[object StageSelectSceneClipweaveView]"; }

    platform::classic::MovieClipPtr stageSelect;
    std::vector<ButtonSet> stageSelectButtons;
    platform::gpu::SpritePtr stageSelectButtonLayer;
    platform::gpu::SpritePtr stageSelectButtonClipLayer;
    platform::gpu::ImagePtr scrollBar;
    ScrollState::Index scrollState = ScrollState::NotReady;
    double scrollVelocity = 0;
    double scrollRange = 0;
    platform::geom::Point tapCoord;
    platform::geom::Point prevTouchCoord;
    platform::gpu::ButtonPtr googlePlayButton;
    std::unique_ptr<ui::ButtonClipWrapper> powerUpButtonWrapper;
    std::unique_ptr<ui::ButtonClipWrapper> challengeButtonWrapper;
    int frameCount = 0;
    std::shared_ptr<platform::gpu::TextureAtlas> atlas;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    platform::gpu::SpritePtr bgSprite;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<context::GlobalStatus> globalStatus;

private:
    // The row's pictures by its kind and clear status; false when the status is none of its kind's.
    bool fillRow(platform::gpu::Sprite& contents, const mission::StageDetail& detail, int stageCount,
                 challenge::date::ChallengeListPeek2& challenges);
    void onTapStageButton(size_t row);
    void setRowsEnabled(bool enabled);
    // The button layer's y, held within the scroll range.
    void moveButtonLayerTo(double y);
    // Shows a dialog over the screen, keeping the GPU layer from touches until it closes; the
    // view's end closes it if it is still open.
    template <class Dialog>
    void openDialog(const std::shared_ptr<Dialog>& dialog);
    // The sound of a control, then its input.
    void send(const lattix::util::EnumValue& se, const lattix::util::EnumValue& input);
    std::string costMessage(int32_t cost) const;

    platform::gpu::ImagePtr loadingImage_;
    platform::gpu::DisplayObjectPtr paneBackground_;
    std::shared_ptr<platform::image::BitmapData> atlasBitmap_;
    std::vector<platform::gpu::AtlasRegion> atlasDescription_;
    // One per dialog opened: whether it is still open, closing it first when asked.
    std::vector<std::function<bool(bool closing)>> dialogs_;
    platform::runtime::EventDispatcher::ListenerId layerTouchListenerId_ = 0;
};

}  // namespace sproutfall::scene::stageSelect
