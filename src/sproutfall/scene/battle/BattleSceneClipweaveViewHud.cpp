// The HUD of the normal battle's view: the frame-gap report, the pause window's refresh with the
// screenshot it leaves out, and the views on the HUD layer.
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/ViralUtil.h"

namespace sproutfall::scene::battle {

// Watches the time between input updates, decides which parts of the HUD can be seen, and makes
// the views that live on the HUD layer. Two flags, one for the pause window and one for
// screenshots, are the only inputs to visibility, and each change to either goes through one
// refresh. The pause flag also stops the gap measurement, so a long pause does not count as a slow
// frame.
void BattleSceneClipweaveView::inputUpdate() {
    const int64_t now = util::PlatformContext::runtime().clock().nowMicros();
    // A pause is no slow frame: the first frame after it measures from itself.
    if (pauseWindowVisible) {
        lastInputUpdateMicros_.reset();
        return;
    }
    // The clock counts microseconds, so a limit of 200 ms becomes 200,000: a gap of 250,000 raises
    // the input, one of exactly 200,000 does not. With no earlier time, as on the first update,
    // nothing is compared.
    if (lastInputUpdateMicros_ &&
        now - *lastInputUpdateMicros_ > int64_t(BattleScene::LOW_QUALITY_FRAME_GAP_MILLIS) * 1000)
        shell.raise(BattleSceneInput::of(BattleSceneInput::LowQuality));
    lastInputUpdateMicros_ = now;
}

void BattleSceneClipweaveView::changePauseWindowVisible(bool visible) {
    pauseWindowVisible = visible;
    refleshUiVieible();
}

void BattleSceneClipweaveView::changeOmitScreenShotVisible(bool visible) {
    omitScreenShotVisible = visible;
    refleshUiVieible();
}

// While paused, the window shows and the tap layer and pause button hide; during a screenshot all
// three hide. Results follow the screenshot flag alone, and their pointers are null until one is
// shown.
void BattleSceneClipweaveView::refleshUiVieible() {
    const bool p = pauseWindowVisible, o = omitScreenShotVisible;
    shell.pauseWindow->setVisible(p && o);
    shell.tapLayer->setVisible(o && !p);
    shell.pauseButton->setVisible(o && !p);
    if (gameResultWin) gameResultWin->changeVisible(o);
    if (gameResultLose) gameResultLose->changeVisible(o);
    if (endlessGameEnd) endlessGameEnd->changeVisible(o);
}

std::shared_ptr<platform::image::BitmapData> BattleSceneClipweaveView::captureScreenshot() {
    changeOmitScreenShotVisible(false);
    auto shot = util::ViralUtil::getOptimizedScreenShot(util::PlatformContext::runtime().rendra());
    // pauseWindowVisible is untouched by the capture, so this brings the pause window back if the
    // battle was paused.
    changeOmitScreenShotVisible(true);
    return shot;
}

BattleSceneViewOrder::Ptr<system::TimeCountViewOrder> BattleSceneClipweaveView::addTimeCount(
    const Ptr<system::TimeCountPeek>& peek, system::TimeCountViewPattern::Index pattern) {
    // The member lets draw and endViews reach the same view the caller gets.
    timeCountView = shell.keep(std::make_shared<system::TimeCountClipweaveView>(shell.uiLayer, peek, pattern));
    return timeCountView;
}

void BattleSceneClipweaveView::addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) {
    shell.addShotButton(peek, button);
}

BattleSceneViewOrder::Ptr<attack::FlickAttackViewOrder> BattleSceneClipweaveView::addFlickAttack(
    const Ptr<attack::FlickAttackPeek>& peek, const Ptr<attack::FlickAttack>& flick) {
    grenadeIconView = shell.keep(std::make_shared<ui::GrenadeIconClipweaveView>(shell.uiLayer, peek, flick));
    return grenadeIconView;
}

void BattleSceneClipweaveView::addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) {
    bossGaugeView = shell.keep(std::make_shared<ui::BossGaugeClipweaveView>(shell.uiLayer, peek, gauge));
}

}  // namespace sproutfall::scene::battle
