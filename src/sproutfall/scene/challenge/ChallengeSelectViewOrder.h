#pragma once
// What the challenge list scene asks of its view: build the screen once, and rebuild every row
// and the currency from the save record's challenges and upgrades.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::challenge {

class ChallengeSelectViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateView(date::ChallengeListPeek2& list, const powerUp::data::VillageStateusPeek& status) = 0;
    virtual void initView(date::ChallengeListPeek2& list, const powerUp::data::VillageStateusPeek& status) = 0;
};

}  // namespace sproutfall::scene::challenge
