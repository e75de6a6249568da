/*
 * Sets up the engine in steps driven by events, then fills its stage. start registers the
 * listeners and asks for a context; the context event sizes and starts the engine, and the root
 * event runs build, which paints the atlas first because tiles and button take their textures from
 * it. After that the classic stage's frame event drives the blinking tile, touches go to onTouch,
 * and button taps update the counter. The listeners hold a bare this, so the scene must live as
 * long as they can be called.
 */
#include "platform/demo/PlatformTestScene.h"

#include <numbers>
#include <string>

#include "platform/classic/ClassicStage.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/gpu/Tween.h"
#include "platform/runtime/Runtime.h"

namespace platform::demo {

namespace {

constexpr const char* kTitleClip = R"({
  "format": "sproutfall-clips", "version": 1,
  "clips": [{
    "class": "PlatformTitleBar",
    "children": [
      {"kind": "text", "name": "title", "text": "Sproutfall · platform test", "width": 480, "height": 40,
       "size": 22, "color": "#FFFFFF", "align": "center", "y": 6}
    ]
  }]
})";

// One picture of the atlas, in atlas pixels. The same numbers paint the bitmap and fill the XML,
// so the two cannot disagree.
struct Region {
    const char* name;
    int x, y, w, h;
    uint32_t fill, edge;
};

// Pictures of the atlas: three tiles of an animation and the two faces of a button.
constexpr Region kRegions[] = {
    {"demo\\tile0001", 0, 0, 48, 48, 0xFFE0533D, 0xFFFFFFFF},
    {"demo\\tile0002", 48, 0, 48, 48, 0xFF4CAF50, 0xFFFFFFFF},
    {"demo\\tile0003", 96, 0, 48, 48, 0xFF3F7FE0, 0xFFFFFFFF},
    {"demo\\button_up", 0, 48, 100, 40, 0xFFF2B33D, 0xFF7A4F00},
    {"demo\\button_down", 100, 48, 100, 40, 0xFFB5801C, 0xFF7A4F00},
};

}  // namespace

void PlatformTestScene::start(runtime::Runtime& runtime) {
    runtime_ = &runtime;
    clips_.addJson(kTitleClip, "PlatformTestScene");
    // Both engine listeners are in place before initialize is called, so neither event can be
    // missed.
    gpu::Rendra& rendra = runtime.rendra();
    rendra.addEventListener(gpu::Rendra::CONTEXT3D_CREATE, [this](runtime::Event&) {
        gpu::Rendra& r = runtime_->rendra();
        // If the context event comes again while the engine runs, the view port and stage size
        // stay as they are.
        if (r.isStarted()) return;
        // The view port covers the whole screen while the stage keeps a fixed size of 480 by 800,
        // so build can use fixed positions on any screen.
        r.setViewPort({0, 0, double(runtime_->screenWidth()), double(runtime_->screenHeight())});
        r.stage().setStageWidth(480);
        r.stage().setStageHeight(800);
        r.start();
    });
    rendra.addEventListener(gpu::Rendra::ROOT_CREATED, [this](runtime::Event&) { build(); });
    rendra.initialize();
    runtime.application().addEventListener(runtime::Runtime::DEACTIVATE,
                                           [this](runtime::Event&) { runtime_->setFrameRate(0); });
    runtime.application().addEventListener(runtime::Runtime::ACTIVATE,
                                           [this](runtime::Event&) { runtime_->setFrameRate(30); });
    runtime.classicStage().addChild(clips_.create("PlatformTitleBar"));
    runtime.classicStage().addEventListener(classic::ClassicStage::ENTER_FRAME, [this](runtime::Event&) {
        // The blinker is null until build has run. Each tile stays for 10 frames and the numbers
        // count from 1: frame 25 gives 25 / 10 = 2, 2 % 3 = 2, so tile 3, and frame 30 is back at
        // tile 1.
        if (blinker_) blinker_->showFrame(int(runtime_->framesRun() / 10 % 3) + 1);
    });
}

void PlatformTestScene::makeAtlas() {
    auto pixels = std::make_shared<image::BitmapData>(256, 128, true, 0);
    std::string xml = "<TextureAtlas imagePath=\"demo.png\">\n";
    for (const Region& r : kRegions) {
        // The edge colour fills the whole region and the fill goes over it, 3 pixels in on each
        // side, which leaves a border: a 48 pixel tile gets a 42 pixel middle. The order matters,
        // as the second rectangle covers the first.
        pixels->fillRect({double(r.x), double(r.y), double(r.w), double(r.h)}, r.edge);
        pixels->fillRect({double(r.x + 3), double(r.y + 3), double(r.w - 6), double(r.h - 6)}, r.fill);
        xml += "  <SubTexture name=\"" + std::string(r.name) + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
               std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" + std::to_string(r.h) +
               "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    auto texture = gpu::Texture::fromBitmap(runtime_->rendra().device(), pixels);
    assets_.addTextureAtlas("demo", gpu::TextureAtlas::fromXml(texture, xml, "demo atlas"));
}

void PlatformTestScene::build() {
    makeAtlas();
    gpu::Rendra& rendra = runtime_->rendra();
    gpu::Sprite& root = *rendra.root();
    root.addChild(gpu::Quad::create(480, 800, 0x23452C));

    // A row of tiles, every texture of the animation by its prefix.
    const auto tiles = assets_.getTextures("demo\\tile");
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto tile = gpu::Image::create(tiles[i]);
        // Tiles are 48 wide and start 60 apart, at 40, 100 and 160, which leaves gaps of 12.
        tile->setPosition(40 + 60 * double(i), 70);
        root.addChild(tile);
    }
    blinker_ = gpu::FrameAnimation::create(tiles);
    blinker_->setPosition(392, 70);
    root.addChild(blinker_);

    // A tile spinning about its centre without end, on the engine's clock.
    auto spinner = gpu::Image::create(tiles[2]);
    // Half of the 48 pixel tile, in its own unscaled pixels; at scale 2 the tile is 96 wide and
    // turns about x 240, the middle of the stage.
    spinner->setPivotX(24);
    spinner->setPivotY(24);
    spinner->setPosition(240, 200);
    spinner->setScale(2);
    root.addChild(spinner);
    auto spin = std::make_shared<gpu::Tween>(spinner, 4.0);
    // The goal is 0.001 radian short of a full turn, so the step from there back to the start
    // angle is too small to see.
    spin->animate(gpu::TweenProperty::Rotation, 2 * std::numbers::pi - 0.001).setRepeatCount(0);
    rendra.juggler().add(spin);

    text::TextFormat white;
    white.size = 26;
    white.color = 0xFFFFFF;
    white.align = text::TextAlign::Center;
    const char* lines[] = {"遊戲數據繼承完成。", "貨币 · エラー"};
    for (int i = 0; i < 2; ++i) {
        auto field = gpu::TextField::create(480, 40, lines[i], white);
        field->setY(280 + 44 * i);
        field->setTouchable(false);
        root.addChild(field);
    }

    // Touches stamp a brush into this texture; what is stamped stays.
    trail_ = gpu::RenderTexture::create(rendra.device(), 440, int(TRAIL_H));
    trail_->clear(0x40000000);
    auto trailImage = gpu::Image::create(trail_);
    trailImage->setPosition(20, TRAIL_Y);
    root.addChild(trailImage);
    // The brush is never added to the stage; onTouch draws it into the trail texture.
    brush_ = gpu::Quad::create(12, 12, 0xFFE27A);

    auto button = gpu::Button::create(assets_.getTexture("demo\\button_up"), assets_.getTexture("demo\\button_down"));
    button->setPosition(BUTTON_X, BUTTON_Y);
    // The 100 by 40 face becomes 200 by 80, which BUTTON_W and BUTTON_H state; a change here or in
    // the atlas must be made there too. The counter is a child of the button, so it is scaled with
    // it.
    button->setScale(2);
    counter_ = gpu::TextField::create(100, 40, "タップ 0", {});
    counter_->setAlign(text::TextAlign::Center);
    counter_->setFontSize(16);
    counter_->setY(8);
    button->addChild(counter_);
    button->addEventListener(gpu::Button::TRIGGERED,
                             [this](runtime::Event&) { counter_->setText("タップ " + std::to_string(++taps_)); });
    root.addChild(button);

    // Comes last, since onTouch uses the trail and the brush without checking that they exist.
    rendra.stage().addEventListener(gpu::TouchEvent::TOUCH, [this](runtime::Event& e) { onTouch(e); });
}

void PlatformTestScene::onTouch(runtime::Event& e) {
    auto& event = static_cast<gpu::TouchEvent&>(e);
    const gpu::Touch* touch = event.getTouch(runtime_->rendra().stage());
    if (!touch || (touch->phase != gpu::TouchPhase::Began && touch->phase != gpu::TouchPhase::Moved)) return;
    // Turns the touch into the brush's top-left corner inside the trail: 20 and TRAIL_Y are the
    // image's position, 6 is half the brush. A touch at (100, 500) gives (74, 74), so the brush is
    // centred on (80, 80).
    const double x = touch->globalX - 20 - 6, y = touch->globalY - TRAIL_Y - 6;
    if (x < -6 || y < -6 || x > 440 || y > TRAIL_H) return;
    trail_->draw(*brush_, geom::Matrix::translation(x, y));
}

}  // namespace platform::demo
