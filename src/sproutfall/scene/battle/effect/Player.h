#pragma once
// The rifleman at the player point: pure presentation. Every update he works out a pose from the
// touch, the rifle's reload and a grenade throw, picks the section of that pose in the sector of
// the aim, and plays his logic clip on by one frame, which his view draws.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "lattix/core/ClassMeta.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/PlayerAnimeKind.h"
#include "sproutfall/scene/battle/effect/PlayerLogicClip.h"
#include "sproutfall/scene/battle/effect/PlayerPeek.h"
#include "sproutfall/scene/battle/effect/PlayerStateKind.h"
#include "sproutfall/scene/battle/effect/PlayerViewOrder.h"

namespace sproutfall::feedback {
class FeedbackContainer;
}

namespace sproutfall::scene::battle::effect {

class Player : public Entity, public PlayerPeek {
    LATTIX_GEAR_META(Player)
public:
    // Updates of the shot pose after a shot, and of the ready pose at the start of a hold.
    static constexpr int32_t SHOT_MAX_TIME = 4;
    static constexpr int32_t READY_MAX_TIME = 5;

    // Makes the logic clip and stands at the player point in the neutral pose, aiming up.
    void run();
    // One update: whether the screen is touched, the aim's angle and whether the rifle is loaded
    // as they stand after the aim's update, and whether the touch began in the aiming zone.
    virtual void update(bool touching, double aimAngle, bool loaded, bool aimPress);
    void setViewOrder(std::shared_ptr<PlayerViewOrder> order) { playerViewOrder = std::move(order); }
    // A grenade was thrown: the throw pose comes next.
    void callFlickAttack() { flickAttackFlag = true; }
    // The logic clip's frame, from 1; 1 before the clip exists.
    int32_t getCurrentFrame() const override { return logicClip ? logicClip->playhead.currentFrame : 1; }

    std::string toString() const override { return "[object Player]"; }

    PlayerStateKind::Index stateKind = PlayerStateKind::Neutral;
    PlayerAnimeKind::Index animeKind = PlayerAnimeKind::Neutral0;
    // The section last started on the clip; none before the first update.
    std::optional<PlayerAnimeKind::Index> isAnime;
    int32_t shotTime = SHOT_MAX_TIME;
    int32_t readyTime = READY_MAX_TIME;
    bool flickAttackFlag = false;
    // The sector boundaries, -k pi / 5 and -k pi / 9, nearest straight right first.
    std::array<double, 4> angleFiveSplit{};
    std::array<double, 8> angleNineSplit{};
    std::shared_ptr<clipweave::LogicClip> logicClip;
    std::shared_ptr<PlayerLogicClip> playerLogicClip;
    std::shared_ptr<PlayerViewOrder> playerViewOrder;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    // The scale at which the view draws him.
    double clipweaveScale = 0.9;

private:
    void choosePose(bool touching, bool loaded, bool aimPress);
    PlayerAnimeKind::Index chooseSection(double aimAngle) const;
};

}  // namespace sproutfall::scene::battle::effect
