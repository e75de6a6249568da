/*
 * Turns a marker kind into a section and a size, and steers one shared timeline between sections.
 * The clip must exist before effectStatusSwitch runs, which registers the marker with the view
 * order and shows its first section. Later calls change the section by moving the playhead alone,
 * leaving the kind and the stored section name as they were.
 */
#include "sproutfall/scene/battle/effect/TutorialEffect.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"

namespace sproutfall::scene::battle::effect {

TutorialEffect::TutorialEffect(const platform::geom::Point& at, TutorialEffectKind::Index kind) : tutorialKind(kind) {
    point.x = at.x;
    point.y = at.y;
}

const char* TutorialEffect::sectionOf(TutorialEffectKind::Index kind) {
    switch (kind) {
        case TutorialEffectKind::CircleButton:
        case TutorialEffectKind::CircleBomb: return "circle";
        case TutorialEffectKind::Line: return "line";
        // The explanation opens on its first page; changeAccountAnime turns to the others.
        case TutorialEffectKind::Account: return "accountA";
        case TutorialEffectKind::Count: return "count";
    }
    // Reached just for a value outside the enum, which then shows the ring.
    return "circle";
}

double TutorialEffect::sizeOf(TutorialEffectKind::Index kind) {
    switch (kind) {
        case TutorialEffectKind::CircleButton: return 90;
        // Percent of the authored picture: the view divides by 100, so the bomb's ring is drawn at
        // 0.5 and the button's at 0.9.
        case TutorialEffectKind::CircleBomb: return 50;
        default: return 100;
    }
}

const char* TutorialEffect::sectionOf(TutorialAccountEffectKind::Index page) {
    switch (page) {
        case TutorialAccountEffectKind::A: return "accountA";
        case TutorialAccountEffectKind::B: return "accountB";
        case TutorialAccountEffectKind::C: return "accountC";
        case TutorialAccountEffectKind::D: return "accountD";
        case TutorialAccountEffectKind::E: return "accountE";
    }
    return "accountA";
}

void TutorialEffect::effectStatusSwitch() {
    anime = sectionOf(tutorialKind);
    size = sizeOf(tutorialKind);
    // No life of its own and no drift: its flag rises on the first update, which its owner ignores.
    lifeCount = 0;
    animusPoint = {0, 0};
    auto order = viewOrder;
    order->addTutorialEffect(sharedAs<TutorialEffect>(), sharedAs<TutorialEffect>());
    // Dispose tasks run before the release tasks let go of the view order.
    gear.disposeTask([this, order] { order->removeTutorialEffect(sharedAs<TutorialEffect>()); }, LATTIX_POS);
    logicClip->playhead.gotoSection(anime);
}

std::shared_ptr<clipweave::LogicClip> TutorialEffect::createLogicClip() {
    tutorialEffectLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::TutorialEffect);
    return tutorialEffectLogicClip;
}

// The jump does not look at tutorialKind: called on another kind of marker, it would turn that one
// into the count-down.
void TutorialEffect::countRestart() { logicClip->playhead.gotoSection(sectionOf(TutorialEffectKind::Count)); }

void TutorialEffect::changeAccountAnime(TutorialAccountEffectKind::Index page) {
    logicClip->playhead.gotoSection(sectionOf(page));
}

}  // namespace sproutfall::scene::battle::effect
