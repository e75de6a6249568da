/*
 * Turns a boss's stamina into the horizontal scale of its bar and keeps the bar's clip moving. run
 * has to fetch the clip before update or getCurrentFrame uses it, and bossGaugeStart has to fix
 * the scale per stamina point before calcNowGaugeScale can multiply by it.
 */
#include "sproutfall/scene/battle/ui/BossGauge.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace sproutfall::scene::battle::ui {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BossGauge, Entity, M::absorb("feedbackContainer", &BossGauge::feedbackContainer),
                       M::absorb("battleScene", &BossGauge::battleScene),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BossGauge::run))

void BossGauge::run() {
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(BAR_KEY);
    bossGaugeLogicClip = logicClip;
}

void BossGauge::update() { logicClip->playhead.advanceFrame(); }

int32_t BossGauge::getCurrentFrame() const { return logicClip->playhead.currentFrame; }

void BossGauge::bossGaugeStart(int32_t stamina) {
    bossMaxHp = stamina;
    bossHp = stamina;
    flag = true;
    if (stamina <= 0) {
        // With a zero factor, later calls of calcNowGaugeScale also give 0.
        damageGaugeScale = 0;
        nowGaugeScale = 0;
        return;
    }
    // For a stamina of 200 each point is worth 1/200 of the full scale, so 50 left gives a
    // quarter-length bar.
    damageGaugeScale = BAR_DISPLAY_SCALE / double(stamina);
}

void BossGauge::calcNowGaugeScale(int32_t stamina) { nowGaugeScale = damageGaugeScale * double(stamina); }

}  // namespace sproutfall::scene::battle::ui
