/*
 * Hands the ready input to the hook in a direct call; hook must be set first, since readyBattle
 * dereferences it unchecked.
 */
#include "sproutfall/feedback/Feedback.h"

#include "sproutfall/scene/battleReady/BattleReadyInput.h"

namespace sproutfall::feedback {

using scene::battleReady::BattleReadyInput;

LATTIX_GEAR_META_TABLE(Feedback, lattix::core::GearHolderImpl, M::absorb("hook", &Feedback::hook))

void Feedback::readyBattle() {
    hook->feedbackInput(BattleReadyInput::of(BattleReadyInput::FeedbackReadyComplete), LATTIX_POS);
}

}  // namespace sproutfall::feedback
