#pragma once
// A villager's crossbow post in one of the four slots on the player line. It fires on its own:
// the battle scene picks a target for an idle post and tells it when to shoot; the post counts its
// reload, holds its state and chooses its pose.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/tower/TowerAnimeKind.h"
#include "sproutfall/scene/battle/tower/TowerKind.h"
#include "sproutfall/scene/battle/tower/TowerLogicClip.h"
#include "sproutfall/scene/battle/tower/TowerPeek.h"
#include "sproutfall/scene/battle/tower/TowerStateKind.h"
#include "sproutfall/scene/battle/tower/TowerViewOrder.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}

namespace sproutfall::scene::battle::tower {

class Tower : public Entity, public TowerPeek {
    LATTIX_GEAR_META(Tower)
public:
    // The range: VILLAGER_INCIPIENCE_RANGE + VILLAGER_RANGE x the range level.
    static const double VILLAGER_INCIPIENCE_RANGE;
    static const double VILLAGER_RANGE;
    // The reload: VILLAGER_INCIPIENCE_TRIGGER + VILLAGER_TRIGGER x the trigger level.
    static constexpr int32_t VILLAGER_INCIPIENCE_TRIGGER = 80;
    static constexpr int32_t VILLAGER_TRIGGER = -10;
    // A post that is ready fires once its count is below its reload less this.
    static constexpr int32_t SHOT_TIME_MARGIN = 7;

    Tower(TowerKind::Index kind, int32_t slot, const std::shared_ptr<powerUp::data::VillageStateusPeek>& villageStatus);

    // Once per frame, before the scene's targeting of any post.
    virtual void update();
    void getAngle(double angle_) { angle = angle_; }
    void getState(TowerStateKind::Index kind) { stateKind = kind; }
    // Starts the countdown of a new aim.
    void reloadMax() { count = reload; }
    void setViewOrder(std::shared_ptr<TowerViewOrder> order) { towerViewOrder = std::move(order); }
    int32_t getCurrentFrame() const override { return logicClip->playhead.currentFrame; }

    TowerKind::Index towerKind;
    // The slot, 0 to 3 from the left.
    int32_t position;
    int32_t villagerRangeLevel;
    int32_t villagerTriggerLevel;
    double towerR = 0;
    int32_t reload = 0;
    int32_t shotTime = 0;
    // Falls by one each update; keeps falling below 0 while the post is idle.
    int32_t count = 0;
    TowerStateKind::Index stateKind = TowerStateKind::Neutral;
    double angle = 0;
    TowerAnimeKind::Index animeKind = TowerAnimeKind::Neutral0;
    // The section last started; none before the first update.
    std::optional<TowerAnimeKind::Index> isAnime;
    // The sector boundaries, -k pi / 5 for k = 1 to 4.
    std::array<double, 4> angleFiveSplit{};
    std::shared_ptr<TowerLogicClip> logicClip;
    std::shared_ptr<TowerLogicClip> towerLogicClip;
    std::shared_ptr<TowerViewOrder> towerViewOrder;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    double clipweaveScale = 1;

private:
    void run();
    // The sector of the angle, 0 (far left) to 4 (far right).
    int32_t sectorOf(double angle_) const;
};

}  // namespace sproutfall::scene::battle::tower
