#pragma once
// What the stage select scene asks of its view: the input lock after a dialog, the entry-cost
// dialogs of the paid stages, the notice badges, the review prompt and the change notice.
#include <cstdint>

#include "lattix/util/EnumValue.h"
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::challenge::date {
class ChallengeListPeek2;
}
namespace sproutfall::scene::powerUp::data {
class VillageStateusPeek;
}

namespace sproutfall::scene::stageSelect {

class StageSelectViewOrder : public virtual context::ViewSceneOrder {
public:
    // Keeps the stage list from taking touches for a few frames after a dialog closed.
    virtual void waitInputForFewFrames() = 0;
    // The currency held does not cover the entry cost; its button sends CloseNeedToConsumptionLiter.
    virtual void stageShortageWarning(int32_t cost) = 0;
    // Confirms the entry cost; "OK" sends ChangeExStageSceneButton(stage), "やめる" CloseNeedToConsumptionLiter.
    virtual void stageConsumptionSelection(int32_t cost, const lattix::util::EnumValue& stage) = 0;
    // The badges of rewards waiting to be claimed and of upgrades that can be bought now.
    virtual void notice(challenge::date::ChallengeListPeek2& challenges,
                        const powerUp::data::VillageStateusPeek& village) = 0;
    virtual void guideToReview() = 0;
    // The notice that the grenade is thrown differently now.
    virtual void descriptionOfChange() = 0;
};

}  // namespace sproutfall::scene::stageSelect
