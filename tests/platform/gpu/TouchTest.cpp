// Touches on the display tree: the top-most object hit through the transforms hears a touch
// first, then each parent up to the stage; stopping; untouchable objects; buttons.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/gpu/Button.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/gpu/TouchProcessor.h"

using namespace platform;
using gpu::TouchEvent;
using gpu::TouchPhase;

namespace {

// Feeds pointer input to a TouchProcessor on a 480x800 stage and checks which objects hear it, and
// in what order. Listeners append to one shared log, so a test can compare the whole route of a
// touch, from the object hit up through its parents, with an expected list. Other tests skip the
// log and ask the stage's hitTest directly, or read a touch's position inside a listener. The
// stage is declared before the processor because the processor is built from it.
struct Scene {
    std::shared_ptr<gpu::Stage> stage = gpu::Stage::create(480, 800);
    gpu::TouchProcessor touches{*stage};
    std::vector<std::string> heard;

    // Logs "name:phase" for each touch event that reaches the object, then runs the optional extra
    // step, so a listener that stops the event still appears in the log. The lambda keeps this and
    // a reference to the object, so the scene must not move and both must outlive the event
    // dispatch.
    void listen(gpu::DisplayObject& o, const std::string& name, std::function<void(TouchEvent&)> also = {}) {
        o.addEventListener(TouchEvent::TOUCH, [this, name, &o, also](runtime::Event& e) {
            auto& t = static_cast<TouchEvent&>(e);
            // A null result means the event carries no touch for this object any more, which is
            // logged as "left".
            const gpu::Touch* touch = t.getTouch(o);
            heard.push_back(name + ":" + (touch ? gpu::touchPhaseName(touch->phase) : "left"));
            if (also) also(t);
        });
    }
};

}  // namespace

TEST(Touch, TopMostHitHearsFirstThenItsParentsUpToTheStage) {
    Scene s;
    auto layer = gpu::Sprite::create();
    auto back = gpu::Quad::create(200, 200);
    auto front = gpu::Quad::create(50, 50);
    // The front quad covers 100 to 150 both ways, inside the back one. Both contain (120, 120),
    // and the child added later wins.
    front->setPosition(100, 100);
    layer->addChild(back);
    layer->addChild(front);
    s.stage->addChild(layer);
    s.listen(*s.stage, "stage");
    s.listen(*layer, "layer");
    s.listen(*back, "back");
    s.listen(*front, "front");

    s.touches.pointerDown(120, 120);
    s.touches.pointerMove(300, 300);  // a held touch stays with the object it began on
    s.touches.pointerUp(300, 300);
    EXPECT_EQ(s.heard,
              (std::vector<std::string>{"front:began", "layer:began", "stage:began", "front:moved", "layer:moved",
                                        "stage:moved", "front:ended", "layer:ended", "stage:ended"}));
    s.heard.clear();
    s.touches.pointerDown(20, 20);  // only the back quad is there
    EXPECT_EQ(s.heard, (std::vector<std::string>{"back:began", "layer:began", "stage:began"}));
    s.touches.pointerUp(20, 20);
    s.heard.clear();
    s.touches.pointerDown(400, 700);  // nothing: the stage itself
    EXPECT_EQ(s.heard, (std::vector<std::string>{"stage:began"}));
}

TEST(Touch, StopPropagationEndsTheClimbButNotTheListenersOfTheSameObject) {
    Scene s;
    auto layer = gpu::Sprite::create();
    auto item = gpu::Quad::create(100, 100);
    layer->addChild(item);
    s.stage->addChild(layer);
    s.listen(*s.stage, "stage");
    // Registered before layer2, so layer2's entry in the log proves that the stop acts between
    // objects and not within one.
    s.listen(*layer, "layer", [](TouchEvent& e) { e.stopPropagation(); });
    s.listen(*layer, "layer2");
    s.listen(*item, "item");
    s.touches.pointerDown(10, 10);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"item:began", "layer:began", "layer2:began"}));

    // stopImmediatePropagation also skips the rest of the same object's listeners.
    Scene t;
    auto q = gpu::Quad::create(100, 100);
    t.stage->addChild(q);
    t.listen(*q, "first", [](TouchEvent& e) { e.stopImmediatePropagation(); });
    t.listen(*q, "second");
    t.listen(*t.stage, "stage");
    t.touches.pointerDown(10, 10);
    EXPECT_EQ(t.heard, (std::vector<std::string>{"first:began"}));
}

TEST(Touch, HitTestsFollowRotationScaleAndSkipUntouchableOrHiddenObjects) {
    Scene s;
    auto turned = gpu::Quad::create(100, 20);
    turned->setPosition(200, 200);
    turned->setRotation(std::numbers::pi / 2);  // now covers x 180..200, y 200..300
    turned->setScaleY(1);
    s.stage->addChild(turned);
    // Both points tell the turned shape from the unturned one, which would cover x 200..300, y
    // 200..220: it would miss the first point and catch the second.
    EXPECT_EQ(s.stage->hitTest({190, 290}), turned.get());
    EXPECT_EQ(s.stage->hitTest({250, 210}), s.stage.get());

    auto cover = gpu::Quad::create(480, 800);
    s.stage->addChild(cover);
    cover->setTouchable(false);
    EXPECT_EQ(s.stage->hitTest({190, 290}), turned.get());  // an untouchable cover lets touches through
    cover->setTouchable(true);
    cover->setVisible(false);
    EXPECT_EQ(s.stage->hitTest({190, 290}), turned.get());
    cover->setVisible(true);
    EXPECT_EQ(s.stage->hitTest({190, 290}), cover.get());

    // An untouchable container hides all of its children from touches.
    auto layer = gpu::Sprite::create();
    layer->addChild(gpu::Quad::create(50, 50));
    layer->setTouchable(false);
    // A second stage is needed because the visible cover still fills the first and would take the
    // hit.
    auto top = gpu::Stage::create(480, 800);
    top->addChild(layer);
    EXPECT_EQ(top->hitTest({10, 10}), top.get());
    EXPECT_EQ(top->hitTest({-1, 10}), nullptr);  // off the stage
}

TEST(Touch, LocationIsGivenInAnyObjectsOwnSpace) {
    Scene s;
    auto layer = gpu::Sprite::create();
    layer->setPosition(48, 0);
    layer->setScaleX(0.8);
    s.stage->addChild(layer);
    geom::Point seen;
    s.stage->addEventListener(TouchEvent::TOUCH, [&](runtime::Event& e) {
        seen = static_cast<TouchEvent&>(e).getTouch(*s.stage)->getLocation(*layer);
    });
    // Undoing the layer's placement gives x = (248 - 48) / 0.8 = 250; y is neither moved nor
    // scaled and stays 100.
    s.touches.pointerDown(248, 100);
    EXPECT_NEAR(seen.x, 250, 1e-9);
    EXPECT_NEAR(seen.y, 100, 1e-9);
}

TEST(Touch, ButtonTriggersOnReleaseInsideOnlyBeforeTheTouchReachesItsParents) {
    auto device = gpu::RenderDevice::createSoftware(8, 8);
    auto up = gpu::Texture::fromColor(*device, 100, 40, 0xFFFF0000);
    auto down = gpu::Texture::fromColor(*device, 100, 40, 0xFF00FF00);
    Scene s;
    auto button = gpu::Button::create(up, down);
    button->setPosition(100, 100);
    s.stage->addChild(button);
    s.listen(*s.stage, "stage");
    // Triggers go into the same log as the stage's touches, which lets the order between the two
    // be checked below.
    button->addEventListener(gpu::Button::TRIGGERED, [&](runtime::Event&) { s.heard.push_back("triggered"); });

    struct Case {
        const char* name;
        // Steps are 'd' for down, 'm' for move and 'u' for up, each with a stage position. The
        // button covers x 100..200, y 100..140, so (190, 135) is inside and (300, 300) is not.
        std::vector<std::pair<char, geom::Point>> steps;
        bool triggers;
    } cases[] = {
        {"tap", {{'d', {150, 120}}, {'u', {150, 120}}}, true},
        {"release outside", {{'d', {150, 120}}, {'m', {300, 300}}, {'u', {300, 300}}}, false},
        {"out and back in", {{'d', {150, 120}}, {'m', {300, 300}}, {'m', {190, 135}}, {'u', {190, 135}}}, true},
        {"began elsewhere", {{'d', {20, 20}}, {'m', {150, 120}}, {'u', {150, 120}}}, false},
    };
    for (const auto& c : cases) {
        s.heard.clear();
        for (auto [kind, p] : c.steps) {
            if (kind == 'd') s.touches.pointerDown(p.x, p.y);
            if (kind == 'm') s.touches.pointerMove(p.x, p.y);
            if (kind == 'u') s.touches.pointerUp(p.x, p.y);
            if (kind == 'd' && c.triggers) {
                EXPECT_TRUE(button->isDown()) << c.name;
            }
        }
        // Exactly one trigger is wanted, so a button that fired twice on one release would fail
        // the triggering cases.
        const bool triggered = std::count(s.heard.begin(), s.heard.end(), "triggered") == 1;
        EXPECT_EQ(triggered, c.triggers) << c.name;
        // The cases share one button, so each must leave it up for the next.
        EXPECT_FALSE(button->isDown()) << c.name;
        if (c.triggers) {
            // Guards the index size() - 2 below. A tap logs stage:began, triggered, stage:ended,
            // so the trigger is the last entry but one.
            ASSERT_GE(s.heard.size(), 2u);
            EXPECT_EQ(s.heard[s.heard.size() - 2], "triggered") << c.name;
            EXPECT_EQ(s.heard.back(), "stage:ended") << c.name;
        }
    }
    button->setEnabled(false);
    s.heard.clear();
    s.touches.pointerDown(150, 120);
    s.touches.pointerUp(150, 120);
    // Only triggers are counted, since the stage's listener may still log the touch itself.
    EXPECT_EQ(std::count(s.heard.begin(), s.heard.end(), "triggered"), 0);
}

TEST(Touch, HoverGoesToWhatThePointerIsOverAndTellsWhatItLeft) {
    Scene s;
    auto a = gpu::Quad::create(100, 100);
    auto b = gpu::Quad::create(100, 100);
    b->setX(200);
    s.stage->addChild(a);
    s.stage->addChild(b);
    s.listen(*a, "a");
    s.listen(*b, "b");
    // No pointerDown comes first, so these moves count as hovering. The third one crosses from a
    // (x 0..100) to b (x 200..300), and a is told it was left before b hears its hover.
    s.touches.pointerMove(50, 50);
    s.touches.pointerMove(60, 50);
    s.touches.pointerMove(250, 50);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"a:hover", "a:hover", "a:left", "b:hover"}));
}
