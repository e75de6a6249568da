#pragma once
// The painters of the manifest's `art` lines, by family. Each family adds its painters to the
// registry's table under the names the manifest uses.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../Brush.h"
#include "../Painter.h"

namespace assetgen {

using PainterTable = std::map<std::string, std::function<std::unique_ptr<Painter>()>>;

struct SceneryArt {
    static void add(PainterTable& t);  // field, wall, tree
};
struct PlayerArt {
    static void add(PainterTable& t);  // player, tower
};
struct WeaponArt {
    static void add(PainterTable& t);  // lineOfFire, shotButton, shotButtonRail, sighter, grenade, grenadeIcon,
                                       // flyingArrow, bomb, enemyShot, shadow
};
struct WalkerArt {
    static void add(PainterTable& t);  // walker
};
struct BigEnemyArt {
    static void add(PainterTable& t);  // boss, bamboo, kakashi
    // The boss ("boss") or the bamboo block ("bamboo") as it stands on the field, around its
    // origin (the boss's centre, the stalks' foot).
    static Picture portrait(const std::string& kind);
};
struct StainArt {
    static void add(PainterTable& t);  // blood, parts
};
struct EffectArt {
    static void add(PainterTable& t);  // allBomb, effectEtc, explosion, flashLight, slowExplosion,
                                       // directionEffect, rifleEffect, stuckArrow, tap
};
struct CaptionArt {
    static void add(PainterTable& t);  // tutorial, caption, comboDigit, battleStart
};
struct HudArt {
    static void add(PainterTable& t);  // bossGaugeBar, bossGaugeFrame, hudLabel, hudDigit, pauseMessage,
                                       // button, pauseButton, result
};

// Makes a table entry for a painter class.
template <typename P>
std::function<std::unique_ptr<Painter>()> painterOf() {
    return [] { return std::unique_ptr<Painter>(new P()); };
}

}  // namespace assetgen
