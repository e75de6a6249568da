#pragma once
// The kinds of sound that every part of the game asks the sound manager to play: 36 sound effects
// (two of them families of three variants) and 3 music tracks.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::util {

struct SeKind {
    LATTIX_ENUM_INDEX(None, Arrow01, Arrow02,
                      Explosion01_03,  // (variant: Explosion01_03SubKind)
                      Explosion04, Grenade01, Hit01, Hit02, Land01, Land02, LineOfFire01, Rifle01, Rifle02, Rifle03,
                      Splash01_03,  // (variant: Splash01_03SubKind)
                      Button01, Button02, Button03, Equip01, ExplosionLightSweep, ExplosionLoose, ExplosionWin,
                      HitBamboo, HitBossVoice, LooseLogo, SetSight, ShootFireball, WinLogo, LancerHitNormal,
                      LancerHitSkillEcho, FirebreathHit, FishFishSmall, ShootHitHarpoon, SysCance, ResultScoreCountup,
                      EndCard, BgmBattle, BgmBoss, BgmMenu);
    static constexpr const char* kQualifiedName = "sproutfall.util.SeKind";

    // The kind of that index; the two families come with the variant Any.
    static lattix::util::EnumValue of(Index i);
    static lattix::util::EnumValue explosion01_03(const lattix::util::EnumValue& variant);
    static lattix::util::EnumValue splash01_03(const lattix::util::EnumValue& variant);

    // The embedded sound the kind plays ("Arrow01Se", "Explosion02Se", "BattleBgm"); empty for
    // None and for a family asked with Any.
    static std::string soundOf(const lattix::util::EnumValue& kind);
    static bool isBgm(int index) { return index == BgmBattle || index == BgmBoss || index == BgmMenu; }
};

}  // namespace sproutfall::util
