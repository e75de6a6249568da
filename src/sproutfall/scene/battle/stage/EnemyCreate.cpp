/*
 * Turns spawn plans into enemies, one frame at a time. The run handler fetches the scene and the
 * stage's plan, progressCreateCount then moves the frame by the rules of the current mode, and
 * nowCountEnemy makes the enemies of that frame. The UseUp and FormationChange markers it reads
 * set states that later progress calls or thisFormationFlag act on. The stage plan and the
 * formation plan each have their own frame and state, and the scene's bossMode decides which plan
 * is read.
 */
#include "sproutfall/scene/battle/stage/EnemyCreate.h"

#include <cmath>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle::stage {

using enemy::EnemyClassKind;
using stageSelect::SelectStage;

namespace {

// The last label of a normal stage: once the plan has reached it, the stage is cleared as soon as
// no walking enemy is left.
constexpr const char* kEndLabel = "end";
constexpr int32_t kFormationsInSeries = SpawnPlanName::FORMATIONS_IN_SERIES;

}  // namespace

EnemyCreate::EnemyCreate(const lattix::util::EnumValue& selectStage_) : selectStage(selectStage_) {
    gear.disableAutoInitialize();
    // The scene, the generator and the stage plan stay null until this handler has run, so the
    // progress and plan calls need it first.
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] {
        battleScene = nullptr;
        mersenne = nullptr;
    });
}

void EnemyCreate::run() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);

    const std::string name = SpawnPlanName::ofStage(SelectStage::indexOf(selectStage));
    if (name.empty()) throw std::runtime_error("選択されないはずのenum" + selectStage.name());
    stageMc = SpawnPlanLibrary::find(name);

    if (mission::SelectStageUtil::isEndless(selectStage)) battleScene->endlessModeChange();
    if (mission::SelectStageUtil::isExStage(selectStage)) battleScene->exModeChange();

    // An endless stage starts at frame 0 too; its waves are drawn only from the first wave change
    // on.
    enemyCreateFrame = 0;
    enemyCreateWave = 0;
    enemyCreateLabels = stageMc->labels;
    stageStateKind = StageStateKind::Normal;
    labelStartFlag = false;
    saveGroundWave = SAVE_GROUND_MAX_WAVE;
}

void EnemyCreate::progressCreateCount(int32_t screenEnemy) {
    // Boss mode is tested first, so it takes over from the endless rules as well.
    if (battleScene->bossMode)
        progressBoss();
    else if (battleScene->endlessMode)
        progressEndless(screenEnemy);
    else
        progressNormal(screenEnemy);
}

void EnemyCreate::progressBoss() {
    // A formation just entered or finished holds the formation plan on its frame for a frame.
    if (bossLabelStartFlag) {
        // Lowered here, so one raise holds the frame for one call; a longer hold needs
        // thisFormationFlag to keep raising it.
        bossLabelStartFlag = false;
        return;
    }
    ++bossEnemyCreateFrame;
}

void EnemyCreate::progressEndless(int32_t screenEnemy) {
    // Before the UseUp marker an empty field changes nothing, as more enemies of the wave may
    // still be due.
    if (screenEnemy == 0 && stageStateKind == StageStateKind::UseUp) {
        changeEndlessWave();
        return;
    }
    ++enemyCreateFrame;
    if (reachedNextLabel()) changeEndlessWave();
}

void EnemyCreate::progressNormal(int32_t screenEnemy) {
    // Lowered first, so that it is up only after a call that began a wave or found the stage
    // cleared.
    labelStartFlag = false;
    if (enemyCreateLabels[size_t(enemyCreateWave)].name == kEndLabel) {
        // The plan reads on past "end": entries after it still spawn.
        ++enemyCreateFrame;
        if (screenEnemy == 0) {
            stageStateKind = StageStateKind::KillOff;
            labelStartFlag = true;
        }
        return;
    }
    if (screenEnemy == 0 && stageStateKind == StageStateKind::UseUp) {
        ++enemyCreateWave;
        // Jumps over the rest of the wave: cleared at frame 120 with the next label at 300, the
        // frame becomes 300. Returning before the increment lets frame 300 itself be read. The
        // index stays in range only if the plan has an "end" label to stop at.
        enemyCreateFrame = enemyCreateLabels[size_t(enemyCreateWave)].frame;
        stageStateKind = StageStateKind::Normal;
        labelStartFlag = true;
        return;
    }
    ++enemyCreateFrame;
    if (reachedNextLabel()) {
        ++enemyCreateWave;
        stageStateKind = StageStateKind::Normal;
        labelStartFlag = true;
    }
}

bool EnemyCreate::reachedNextLabel() const {
    const size_t next = size_t(enemyCreateWave) + 1;
    // The last label has no next one, so the answer is false there and the plan just reads on.
    return next < enemyCreateLabels.size() && enemyCreateFrame >= enemyCreateLabels[next].frame;
}

void EnemyCreate::changeEndlessWave() {
    // From 5, five changes bring the count to 0; the sixth starts the pause, resets it to 5 and
    // counts itself, so the next pause comes with the eleventh.
    if (saveGroundWave <= 0) {
        battleScene->saveGroundCountStart();
        saveGroundWave = SAVE_GROUND_MAX_WAVE;
    }
    // Any label but the last, which only closes the last wave; the current one may come again.
    const double r = mersenne->nextReal();
    // With 6 labels even a draw of 1 gives floor(5 * 0.999) = 4, so index 5 is out of reach.
    enemyCreateWave = int32_t(std::floor(double(enemyCreateLabels.size() - 1) * r * 0.999));
    enemyCreateFrame = enemyCreateLabels[size_t(enemyCreateWave)].frame;
    stageStateKind = StageStateKind::Normal;
    labelStartFlag = true;
    --saveGroundWave;
}

const EnemyCreate::PlanList* EnemyCreate::nowCountEnemy() {
    if (battleScene->allExplosion) return nullptr;
    const bool formationPlan = battleScene->bossMode;
    const SpawnPlan* plan = formationPlan ? bossMc.get() : stageMc.get();
    if (!plan) return nullptr;
    const auto entries = plan->entriesAt(formationPlan ? bossEnemyCreateFrame : enemyCreateFrame);
    if (entries.empty()) return nullptr;

    // The caller gets a pointer to this same list, so it must be done with it before the next call
    // refills it.
    plans.clear();
    manualMarkers.clear();
    const SpawnPlanEntry* cutin = nullptr;
    for (const SpawnPlanEntry& entry : entries) {
        switch (entry.meaning->marker) {
            case SpawnMarkerKind::UseUp:
                if (formationPlan)
                    formationStateKind = FormationStateKind::UseUp;
                else
                    stageStateKind = StageStateKind::UseUp;
                break;
            case SpawnMarkerKind::FormationChange: formationStateKind = FormationStateKind::FormationChange; break;
            case SpawnMarkerKind::Manual: manualMarkers.push_back(&entry); break;
            case SpawnMarkerKind::Cutin:
                // If a frame holds several cut-in markers, the last one counts.
                if (!formationPlan) cutin = &entry;
                break;
            case SpawnMarkerKind::None: makePlan(entry, formationPlan); break;
        }
    }
    // Markers wait until all entries are read, so one listed before its enemy still finds it. The
    // coordinates must match exactly, and every enemy made at that point is changed.
    for (const SpawnPlanEntry* marker : manualMarkers)
        for (const auto& made : plans)
            if (made->manualCheckPoint.x == marker->x && made->manualCheckPoint.y == marker->y)
                made->getManual(marker->scaleX, marker->rotation);
    if (cutin)
        for (const auto& made : plans)
            if (made->manualCheckPoint.x == cutin->x && made->manualCheckPoint.y == cutin->y) made->getCutin();
    return &plans;
}

void EnemyCreate::makePlan(const SpawnPlanEntry& entry, bool formationPlan) {
    const SpawnWord& word = *entry.meaning;
    int32_t displayReverse = word.displayReverse;
    // In a formation plan the eggplant is never dropped, and the test stops before its draw.
    if (word.kind == EnemyClassKind::Nasu) {
        // An eggplant of a stage plan comes three times in ten; its facing is drawn.
        if (!formationPlan && mersenne->nextReal() <= 0.7) return;
        displayReverse = mersenne->nextReal() <= 0.5 ? -1 : 1;
    }
    // Spread evenly over the spawn box, whose corner is the entry's point.
    const double r1 = mersenne->nextReal();
    // Two statements keep the order of the draws fixed, x first; inside one argument list it would
    // be left open.
    const double r2 = mersenne->nextReal();
    // A scale of 1 is a box 100 wide: x 300, scale 2 and a draw of 0.25 give 300 + 2 * 100 * 0.25
    // = 350.
    plans.push_back(std::make_shared<EnemyPlan>(word.kind, displayReverse, entry.x + entry.scaleX * 100 * r1,
                                                entry.y + entry.scaleY * 100 * r2, entry.x, entry.y,
                                                word.allExplosionBomb));
}

bool EnemyCreate::thisFormationFlag() {
    // UseUp waits for the field to empty, FormationChange does not. The state is kept, so the
    // answer can repeat until a new formation resets it.
    const bool finished = (formationStateKind == FormationStateKind::UseUp && battleScene->screenEnemy <= 0) ||
                          formationStateKind == FormationStateKind::FormationChange;
    // Held on its frame until the boss picks the next formation.
    if (finished) bossLabelStartFlag = true;
    return finished;
}

void EnemyCreate::getChangeFormation(const std::shared_ptr<enemy::Boss>& boss) {
    if (boss->kind != EnemyClassKind::Romanesca) return;
    if (const auto* romanesca = dynamic_cast<const enemy::BossRomanesca*>(boss.get()))
        changeFormation(romanesca->bossFormation);
}

void EnemyCreate::bossRomanescaEnemyCreate(BossRomanescaSelectFormation::Index formation) {
    bossMc = SpawnPlanLibrary::find(SpawnPlanName::ofFormation(formation));
    bossEnemyCreateFrame = 0;
    formationStateKind = FormationStateKind::Normal;
    // Without this the next progress call would move straight on to frame 1.
    bossLabelStartFlag = true;
}

void EnemyCreate::changeFormation(int32_t bossFormation) {
    if (bossFormation == 0) return;
    const std::string label = formationLabel(bossFormation);
    // All three checks come before any change, so a failed jump leaves the frame and the state as
    // they were.
    if (label.empty()) throw std::runtime_error("the boss has no formation " + std::to_string(bossFormation));
    if (!bossMc) throw std::runtime_error("the boss's formation " + label + " comes before its formation plan");
    const int32_t at = bossMc->labelIndex(label);
    if (at < 0) throw std::runtime_error("the formation plan has no label " + label);
    bossEnemyCreateFrame = bossMc->labels[size_t(at)].frame;
    formationStateKind = FormationStateKind::Normal;
}

std::string EnemyCreate::formationLabel(int32_t bossFormation) {
    if (bossFormation < 1 || bossFormation > BossRomanescaSelectFormation::COUNT * kFormationsInSeries) return "";
    // Formations count from 1, hence the shift: with 6 in a series, 8 gives 7 / 6 + 1 = 2 and 7 %
    // 6 + 1 = 2, so "boss0202".
    return SpawnPlanName::formationLabel((bossFormation - 1) / kFormationsInSeries + 1,
                                         (bossFormation - 1) % kFormationsInSeries + 1);
}

}  // namespace sproutfall::scene::battle::stage
