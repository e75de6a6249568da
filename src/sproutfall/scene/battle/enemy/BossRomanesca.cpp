/*
 * Sets the numbers that tell this boss from others and chooses its next formation. The stage picks
 * both the stamina and the series, and the series' first formation is the base from which later
 * ones are counted. The base class drives the rest through the hooks.
 */
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle::enemy {

using stageSelect::SelectStage;

namespace {
constexpr int32_t kFormationsInSeries = 6;

// The first formation of the stage's series.
BossRomanescaFormation::Index seriesStart(const lattix::util::EnumValue& stage) {
    switch (SelectStage::indexOf(stage)) {
        case SelectStage::Stage10Scene: return BossRomanescaFormation::Boss0101;
        case SelectStage::Stage20Scene: return BossRomanescaFormation::Boss0201;
        default: return BossRomanescaFormation::Boss0301;
    }
}
}  // namespace

BossRomanesca::BossRomanesca(const lattix::util::EnumValue& selectStage_) : selectStage(selectStage_) {
    // The states hold no references of their own; the clip goes with the boss.
    gear.releaseTask([this] { bossRomanescaLogicClip = nullptr; });
}

// Stages other than the two named get the longest fight, 24 blasts.
void BossRomanesca::initializeStatus() {
    kind = EnemyClassKind::Romanesca;
    switch (SelectStage::indexOf(selectStage)) {
        case SelectStage::Stage10Scene: bossStamina = 8; break;
        case SelectStage::Stage20Scene: bossStamina = 12; break;
        default: bossStamina = 24;
    }
    shadowScale = 3;
    basicSpeed = 4;
    avoidWallRate = 1;
    damageCountMax = 10;
    corpseCount = 50;
    partPoint = {0, -80};
    partCount = 16;
    partSize = 50;
    partWeight = 15;
    createInstansPoint = {0, -20};
    attackHitR = 50;
    attackSpeed = 5;
}

std::shared_ptr<clipweave::LogicClip> BossRomanesca::createLogicClip() {
    // Kept here under its own type as well as handed to the base, so both refer to one clip.
    bossRomanescaLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::BossRomanesca);
    return bossRomanescaLogicClip;
}

bool BossRomanesca::bossRomanescaAttackFormation() const {
    // Series hold six, an even number, so parity carries across them: Boss0204 lies 9 past
    // Boss0101, and 9 % 2 is 1, an attack.
    return bossFormation != BossRomanescaFormation::No && (bossFormation - BossRomanescaFormation::Boss0101) % 2 == 1;
}

BossRomanescaFormation::Index BossRomanesca::nextFormation() const {
    const auto first = seriesStart(selectStage);
    if (bossFormation == BossRomanescaFormation::No) return first;
    // Wraps within the series: from Boss0203 it is (2 + 1) % 6 = 3, Boss0204; from Boss0206 it is
    // 0, Boss0201.
    const int32_t at = (bossFormation - first + 1) % kFormationsInSeries;
    return BossRomanescaFormation::Index(first + at);
}

}  // namespace sproutfall::scene::battle::enemy
