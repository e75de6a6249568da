#pragma once
// The onion's poses for a wait: plain, winding up an attack, and the attack; sectionName gives
// the section that a request for "wait" becomes.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyOnionAnimeKind {
    LATTIX_ENUM(Wait, AttackWait, Attack);
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
