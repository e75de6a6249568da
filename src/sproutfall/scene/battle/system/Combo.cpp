/*
 * Counts bomb kills into combos. incrementCombo raises the count, draws its digits and restarts
 * both the kill window and the delay of the combo word; comboTimeUpdate runs the two down and
 * clears the count when the window is over. run has to come first, since it fetches the scene that
 * both use.
 */
#include "sproutfall/scene/battle/system/Combo.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

namespace sproutfall::scene::battle::system {

using effect::ComboEffectKind;
using platform::geom::Point;

Combo::Combo() {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] { battleScene = nullptr; });
}

void Combo::run() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    comboCount = 0;
    comboTime = 0;
    comboReserveTime = COMBO_RESERVE_TIME;
}

// A digit of 0 is the null character and gives the text "no"; the character '0' is not null and is
// passed on as itself.
void Combo::createCaption(ComboEffectKind::Index kind, const Point& point, char digit) {
    battleScene->createComboEffectObject(
        std::make_shared<effect::ComboEffect>(kind, point, digit ? std::string(1, digit) : std::string("no")));
}

void Combo::incrementCombo(const Point& point) {
    ++comboCount;
    battleScene->challengeListPeek->setNumber(
        challenge::date::ChallengeNumberKind2::of(challenge::date::ChallengeNumberKind2::TwoHundredComboFlag),
        comboCount);

    // The digits, most significant first, centred on the kill by the widths of their pictures.
    std::array<int32_t, 10> digits{};
    // Ends at 1 or more, as comboCount was just raised, so digits[count - 1] exists; ten places
    // hold any int32_t.
    int32_t count = 0;
    for (int32_t rest = comboCount; rest > 0 && count < int32_t(digits.size()); rest /= 10)
        digits[size_t(count++)] = rest % 10;
    int32_t width = 0;
    for (int32_t i = 0; i < count; ++i) width += NUMBER_GRAPHIC_WIDTH[size_t(digits[size_t(i)])];
    const int32_t first = digits[size_t(count - 1)];
    // For 123 the widths 12, 15 and 15 make 42, so the 1 goes (42 - 12) / 2 = 15 left of the
    // offset point, the 2 goes 3 left of it and the 3 goes 12 right.
    Point at{point.x + NUMBER_EFFECT_DISPLACE.x - (width - NUMBER_GRAPHIC_WIDTH[size_t(first)]) / 2.0,
             point.y + NUMBER_EFFECT_DISPLACE.y};
    for (int32_t i = count - 1; i >= 0; --i) {
        const int32_t d = digits[size_t(i)];
        createCaption(ComboEffectKind::Number, at, char('0' + d));
        at.x += NUMBER_GRAPHIC_WIDTH[size_t(d)];
    }

    comboTime = comboReserveTime;
    ComboEffectCreatePoint = point;
    ComboEffectCreateCount = COMBO_EFFECT_CREATE_MAX_COUNT;

    if (comboCount % COMBO_BONUS_COUNT != 0) return;
    const ComboEffectKind::Index title = comboCount == COMBO_BONUS_COUNT       ? ComboEffectKind::NiceKill
                                         : comboCount == 2 * COMBO_BONUS_COUNT ? ComboEffectKind::GreatKill
                                                                               : ComboEffectKind::UltraKill;
    battleScene->gameScore->calcBonusScore(title);
    createCaption(title, point, 0);
}

void Combo::comboTimeUpdate() {
    // Only the step to exactly 0 shows the word, on the tenth call after the last kill; the
    // counter then runs on below 0. A kill before that sets it back to 10, so a burst gets one
    // word.
    if (--ComboEffectCreateCount == 0) createCaption(ComboEffectKind::NumberCombo, ComboEffectCreatePoint, 0);
    // The window stands still through the endless stages' spawn pause.
    if (battleScene->saveGroundCount > 0) return;
    // From 90, ninety calls reach 0 and the next one clears the count, so a kill just before that
    // call still continues the combo.
    if (comboTime > 0) {
        --comboTime;
        return;
    }
    comboCount = 0;
}

}  // namespace sproutfall::scene::battle::system
