#pragma once
// The Romanesca's formations, three series of six for its three formation plans: odd ones walk,
// even ones attack. Each names the wave label of its plan ("boss0101" .. "boss0306"); No comes
// before the first.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct BossRomanescaFormation {
    LATTIX_ENUM(No, Boss0101, Boss0102, Boss0103, Boss0104, Boss0105, Boss0106, Boss0201, Boss0202, Boss0203, Boss0204,
                Boss0205, Boss0206, Boss0301, Boss0302, Boss0303, Boss0304, Boss0305, Boss0306);
};

}  // namespace sproutfall::scene::battle::enemy
