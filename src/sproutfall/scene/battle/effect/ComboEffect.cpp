/*
 * Sets up a field caption from its kind: which clip it uses, which section plays, its size, life
 * and place. displayKey() picks the clip, createLogicClip() fetches it, and effectStatusSwitch()
 * then starts the section, so the logic clip has to be in place by that time. The caption is
 * handed to the view order at the end of that set-up and taken off it again on disposal.
 */
#include "sproutfall/scene/battle/effect/ComboEffect.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"

namespace sproutfall::scene::battle::effect {

using platform::geom::Point;

namespace {

// What a caption other than a digit plays: its section, size in percent, life and its offset
// from the point it is made at.
struct CaptionStatus {
    const char* section;
    double size;
    int32_t life;
    Point offset;
};

// Digits never come here, since effectStatusSwitch() sends them to createNumberComboEffect(); a
// kind without a row throws.
CaptionStatus statusOf(ComboEffectKind::Index kind) {
    switch (kind) {
        case ComboEffectKind::NumberCombo: return {"numberCombo", 75, 30, {0, -20}};
        case ComboEffectKind::NiceKill: return {"niceKill", 100, 40, {0, 0}};
        case ComboEffectKind::GreatKill: return {"greatKill", 100, 40, {0, 0}};
        case ComboEffectKind::UltraKill: return {"ultraKill", 100, 40, {0, 0}};
        case ComboEffectKind::Countercharge: return {"countercharge", 100, 38, {0, 0}};
        case ComboEffectKind::Once: return {"once", 100, 40, {0, 30}};
        case ComboEffectKind::Bonus: return {"bonus", 100, 38, {0, 30}};
        default: throw std::runtime_error("ここに来るはずのないenum " + ComboEffectKind::of(kind).name());
    }
}

}  // namespace

ComboEffect::ComboEffect(ComboEffectKind::Index kind_, const Point& point_, std::string countString_)
    : kind(kind_), countString(std::move(countString_)) {
    point.x = point_.x;
    point.y = point_.y;
    animusPoint = {0, 0};
}

std::string ComboEffect::displayKey() const {
    if (kind != ComboEffectKind::Number) return Resolver::ComboEffect;
    // Each digit has a clip of its own; anything but one digit has none.
    if (countString.size() != 1 || countString[0] < '0' || countString[0] > '9')
        throw std::runtime_error("a combo digit caption shows one digit, not \"" + countString + "\"");
    // The digit is appended to the shared key, so the check above keeps other text from forming a
    // key.
    return Resolver::ComboEffectNumber + countString;
}

void ComboEffect::createNumberComboEffect() {
    size = 40;
    lifeCount = 38;
    // A "7" plays section "number7".
    anime = "number" + countString;
    logicClip->playhead.gotoSection(anime);
}

void ComboEffect::createBonusComboEffect(const std::string& section, double size_, int32_t life, const Point& offset) {
    anime = section;
    size = size_;
    lifeCount = life;
    // The offset is added to the stored point, so a second call would shift the caption again. A
    // NumberCombo made at (100, 200) ends at (100, 180), which is higher as y grows downwards.
    point.x += offset.x;
    point.y += offset.y;
    logicClip->playhead.gotoSection(section);
}

std::shared_ptr<clipweave::LogicClip> ComboEffect::createLogicClip() {
    comboEffectLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(displayKey());
    return comboEffectLogicClip;
}

void ComboEffect::effectStatusSwitch() {
    if (kind == ComboEffectKind::Number) {
        createNumberComboEffect();
    } else {
        const CaptionStatus s = statusOf(kind);
        createBonusComboEffect(s.section, s.size, s.life, s.offset);
    }
    auto self = sharedAs<ComboEffect>();
    auto order = viewOrder;
    // Size, life, section and place are already set here, so the view order receives a finished
    // caption. The dispose task asks for a new pointer to this object, as keeping self in it would
    // make the object hold itself alive.
    order->addComboEffect(self, self);
    // Dispose tasks run before the release tasks let go of the view order.
    gear.disposeTask([this, order] { order->removeComboEffect(sharedAs<ComboEffect>()); }, LATTIX_POS);
}

}  // namespace sproutfall::scene::battle::effect
