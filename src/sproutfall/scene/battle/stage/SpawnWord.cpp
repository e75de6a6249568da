/*
 * Holds the fixed table of the words a plan may use, each with its enemy or marker meaning, and
 * finds a word in it by exact match. The table lasts as long as the program, so plan entries can
 * keep the pointers that find returns.
 */
#include "sproutfall/scene/battle/stage/SpawnWord.h"

#include <array>

namespace sproutfall::scene::battle::stage {

namespace {

using enemy::EnemyClassKind;

// The table gives plain words a reverse of 1, "_R" words -1 and "nasu" 0; last is set for the
// "Last" words.
constexpr SpawnWord spawn(std::string_view word, EnemyClassKind::Index kind, int32_t reverse, bool last = false) {
    return {word, SpawnMarkerKind::None, kind, reverse, last};
}
constexpr SpawnWord marker(std::string_view word, SpawnMarkerKind::Index kind) {
    // A marker spawns nothing, so Tomato and 1 only fill the fields; check isMarker before using
    // kind.
    return {word, kind, EnemyClassKind::Tomato, 1, false};
}

constexpr std::array kWords = {
    spawn("tomato", EnemyClassKind::Tomato, 1),
    spawn("tomato_R", EnemyClassKind::Tomato, -1),
    spawn("tomatoLast", EnemyClassKind::Tomato, 1, true),
    spawn("pumpkin", EnemyClassKind::Pumpkin, 1),
    spawn("pumpkin_R", EnemyClassKind::Pumpkin, -1),
    spawn("pumpkinLast", EnemyClassKind::Pumpkin, 1, true),
    spawn("pepper", EnemyClassKind::Pepper, 1),
    spawn("pepper_R", EnemyClassKind::Pepper, -1),
    spawn("pepperLast", EnemyClassKind::Pepper, 1, true),
    spawn("onion", EnemyClassKind::Onion, 1),
    spawn("onion_R", EnemyClassKind::Onion, -1),
    spawn("onionLast", EnemyClassKind::Onion, 1, true),
    spawn("bean", EnemyClassKind::Bean, 1),
    spawn("bean_R", EnemyClassKind::Bean, -1),
    spawn("nasu", EnemyClassKind::Nasu, 0),
    spawn("bamboo", EnemyClassKind::Bamboo, 1),
    spawn("bamboo_R", EnemyClassKind::Bamboo, -1),
    spawn("romanesca", EnemyClassKind::Romanesca, 1),
    spawn("paprika", EnemyClassKind::Paprika, 1),
    spawn("paprika_R", EnemyClassKind::Paprika, -1),
    marker("useUp", SpawnMarkerKind::UseUp),
    marker("formationChange", SpawnMarkerKind::FormationChange),
    marker("manual", SpawnMarkerKind::Manual),
    marker("cutin", SpawnMarkerKind::Cutin),
};

}  // namespace

const SpawnWord* SpawnWord::find(std::string_view word, SpawnPlanKind::Index planKind) {
    for (const SpawnWord& known : kWords) {
        if (known.word != word) continue;
        // Only formationChange is tied to formation plans; useUp, manual and cutin are found in
        // all kinds.
        if (known.marker == SpawnMarkerKind::FormationChange && planKind != SpawnPlanKind::Formation) return nullptr;
        return &known;
    }
    return nullptr;
}

}  // namespace sproutfall::scene::battle::stage
