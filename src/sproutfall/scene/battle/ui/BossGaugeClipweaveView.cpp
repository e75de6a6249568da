/*
 * Builds the gauge's pictures in the first draw that finds the gauge started, and from the next
 * draw on copies the gauge's scale and clip frame to the bar. Two flags steer this: the gauge's
 * own tells that a boss has started it, the view's that the pictures exist.
 */
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"

namespace sproutfall::scene::battle::ui {

using clipweave::display::Animation;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BossGaugeClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &BossGaugeClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BossGaugeClipweaveView::run))

BossGaugeClipweaveView::BossGaugeClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BossGaugePeek> peek_,
                                               std::shared_ptr<BossGauge> gauge)
    : layer(std::move(layer_)), peek(std::move(peek_)), bossGauge(std::move(gauge)) {
    gear.releaseTask([this] {
        peek = nullptr;
        bossGauge = nullptr;
    });
}

void BossGaugeClipweaveView::run() { flag = false; }

void BossGaugeClipweaveView::draw() {
    if (flag) {
        bossGaugeDisplay->setScaleX(bossGauge->nowGaugeScale);
        bossGaugeDisplay->draw(peek->getCurrentFrame());
    } else if (bossGauge->flag) {
        // This draw only builds; the gauge's current scale and frame reach the bar with the next
        // one.
        makeDisplays();
    }
}

void BossGaugeClipweaveView::makeDisplays() {
    // The dispose tasks capture local copies, so they do not depend on the view's members when
    // they run.
    auto builder = gpuOperator;
    // Above everything already on the HUD layer; it goes with that layer.
    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    layer->addChild(inner);

    bossGaugeFrameDisplay = builder->create(BossGauge::FRAME_KEY);
    auto frame = bossGaugeFrameDisplay;
    // Registered before the bar is made, so the frame's return is already arranged if the check
    // below throws.
    gear.disposeTask([builder, frame] { builder->releaseObject(BossGauge::FRAME_KEY, frame); }, LATTIX_POS);
    inner->addChild(bossGaugeFrameDisplay);

    // The cast gives null for a display of another type, which is caught here rather than at the
    // first use in draw.
    bossGaugeDisplay = std::dynamic_pointer_cast<Animation>(builder->create(BossGauge::BAR_KEY));
    if (!bossGaugeDisplay)
        throw std::runtime_error(std::string("the display of ") + BossGauge::BAR_KEY +
                                 " is not the animation the boss gauge expects");
    auto bar = bossGaugeDisplay;
    gear.disposeTask([builder, bar] { builder->releaseObject(BossGauge::BAR_KEY, bar); }, LATTIX_POS);
    inner->addChild(bossGaugeDisplay);
    bossGaugeDisplay->setPosition(BossGauge::BAR_DISPLAY_POINT.x, BossGauge::BAR_DISPLAY_POINT.y);
    bossGaugeDisplay->setScaleX(BossGauge::BAR_DISPLAY_SCALE);

    // Scaling the container sizes frame and bar together, so the bar's own scale only has to
    // express stamina.
    inner->setScale(BossGauge::All_SCALE);
    inner->setPosition(BossGauge::FRAME_DISPLAY_POINT.x, BossGauge::FRAME_DISPLAY_POINT.y);
    // Set last, so that draw touches the bar only once everything is in place.
    flag = true;
}

}  // namespace sproutfall::scene::battle::ui
