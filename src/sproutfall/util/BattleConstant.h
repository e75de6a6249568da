#pragma once
// The fixed numbers of the battle field in stage units (480 x 800, y down towards the village):
// its size, where the player and the four villager posts stand, the walls, the defence line, the
// line below which incoming bombs and shots are marked, the bumper that narrows the field and the
// margin of the aiming zone. Their values stand in StaticDefaults.cpp.
#include "platform/geom/Point.h"

namespace sproutfall::util {

class BattleConstant {
public:
    static const double STAGE_W;
    static const double STAGE_H;
    // Where the player stands; the origin of every rifle shot and grenade.
    static const platform::geom::Point PLAYER_POINT;
    static const double TOWER_A_X;
    static const double TOWER_B_X;
    static const double TOWER_C_X;
    static const double TOWER_D_X;
    // No enemy's hit circle reaches past the side walls or above the back wall.
    static const double WALL_L;
    static const double WALL_R;
    static const double WALL_BACK;
    // The defence line: a walking enemy stops here and attacks the village.
    static const double AGGER_Y;
    // A bomb or shot whose hit centre is at or below this y shows its warning marker.
    static const double SIGHTER_ON_Y;
    // Each side wall moves inwards by max(0, (y - (PLAYER_POINT.y - BUMPER_H)) * BUMPER_W / BUMPER_H).
    static const double BUMPER_W;
    static const double BUMPER_H;
    // A press at y >= PLAYER_POINT.y - SHOT_BUTTON_R starts aiming.
    static const double SHOT_BUTTON_R;
};

}  // namespace sproutfall::util
