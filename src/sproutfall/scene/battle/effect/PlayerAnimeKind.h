#pragma once
// The rifleman's 38 sections, each a pose word and an aim sector (M left of straight up, P right
// of it, 0 about straight up); a value's name is the name of its section in the player's timeline.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct PlayerAnimeKind {
    LATTIX_ENUM(NeutralM2, NeutralM1, Neutral0, NeutralP1, NeutralP2,  //
                ReadyM4, ReadyM3, ReadyM2, ReadyM1, Ready0, ReadyP1, ReadyP2, ReadyP3, ReadyP4, ReadyEndM4, ReadyEndM3,
                ReadyEndM2, ReadyEndM1, ReadyEnd0, ReadyEndP1, ReadyEndP2, ReadyEndP3,
                ReadyEndP4,                                                             //
                ShotM4, ShotM3, ShotM2, ShotM1, Shot0, ShotP1, ShotP2, ShotP3, ShotP4,  //
                ReloadM2, ReloadM1, Reload0, ReloadP1, ReloadP2,                        //
                Throw);
    // The section's name, without making a value.
    static const std::string& sectionName(Index kind) { return type().entry(kind).name; }
};

}  // namespace sproutfall::scene::battle::effect
