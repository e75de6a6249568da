#include "sproutfall/util/SeKind.h"

#include <array>
#include <stdexcept>

#include "lattix/util/Value.h"
#include "sproutfall/util/Explosion01_03SubKind.h"
#include "sproutfall/util/Splash01_03SubKind.h"

namespace sproutfall::util {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::ValueKind;

namespace {

// By index: the value name and the sound it plays. The families' sounds come from their variant.
struct Row {
    const char* name;
    const char* sound;
};
constexpr std::array<Row, 39> kRows{{
    {"None", ""},
    {"Arrow01", "Arrow01Se"},
    {"Arrow02", "Arrow02Se"},
    {"Explosion01_03", ""},
    {"Explosion04", "Explosion04Se"},
    {"Grenade01", "Grenade01Se"},
    {"Hit01", "Hit01Se"},
    {"Hit02", "Hit02Se"},
    {"Land01", "Land01Se"},
    {"Land02", "Land02Se"},
    {"LineOfFire01", "LineOfFire01Se"},
    {"Rifle01", "Rifle01Se"},
    {"Rifle02", "Rifle02Se"},
    {"Rifle03", "Rifle03Se"},
    {"Splash01_03", ""},
    {"Button01", "Button01Se"},
    {"Button02", "Button02Se"},
    {"Button03", "Button03Se"},
    {"Equip01", "Equip01Se"},
    {"ExplosionLightSweep", "ExplosionLightSweepSe"},
    {"ExplosionLoose", "ExplosionLooseSe"},
    {"ExplosionWin", "ExplosionWinSe"},
    {"HitBamboo", "HitBambooSe"},
    {"HitBossVoice", "HitBossVoiceSe"},
    {"LooseLogo", "LooseLogoSe"},
    {"SetSight", "SetSightSe"},
    {"ShootFireball", "ShootFireballSe"},
    {"WinLogo", "WinLogoSe"},
    {"LancerHitNormal", "LancerHitNormalSe"},
    {"LancerHitSkillEcho", "LancerHitSkillEchoSe"},
    {"FirebreathHit", "FirebreathHitSe"},
    {"FishFishSmall", "FishFishSmallSe"},
    {"ShootHitHarpoon", "ShootHitHarpoonSe"},
    {"SysCance", "SysCancelSe"},  // the value's name is spelled so; its sound is not
    {"ResultScoreCountup", "ResultScoreCountupSe"},
    {"EndCard", "EndCardSe"},
    {"BgmBattle", "BattleBgm"},
    {"BgmBoss", "BossBgm"},
    {"BgmMenu", "MenuBgm"},
}};

}  // namespace

const EnumType& SeKind::type() {
    static const EnumType t = [] {
        std::vector<lattix::util::EnumEntry> entries;
        for (const Row& row : kRows) entries.emplace_back(row.name);
        entries[Explosion01_03].params = {{"variant", ValueKind::Enum, Explosion01_03SubKind::kQualifiedName}};
        entries[Splash01_03].params = {{"variant", ValueKind::Enum, Splash01_03SubKind::kQualifiedName}};
        return EnumType(kQualifiedName, std::move(entries));
    }();
    return t;
}

EnumValue SeKind::of(Index i) {
    if (i == Explosion01_03) return explosion01_03(Explosion01_03SubKind::of(Explosion01_03SubKind::Any));
    if (i == Splash01_03) return splash01_03(Splash01_03SubKind::of(Splash01_03SubKind::Any));
    return type().value(i);
}

namespace {
const EnumValue& checked(const EnumValue& variant, const EnumType& family) {
    if (&variant.type() != &family)
        throw std::invalid_argument("the variant of " + family.qualifiedName() + " cannot be " + variant.typeName() +
                                    "." + variant.name());
    return variant;
}
}  // namespace

EnumValue SeKind::explosion01_03(const EnumValue& variant) {
    return type().value(Explosion01_03, {checked(variant, Explosion01_03SubKind::type())});
}

EnumValue SeKind::splash01_03(const EnumValue& variant) {
    return type().value(Splash01_03, {checked(variant, Splash01_03SubKind::type())});
}

std::string SeKind::soundOf(const EnumValue& kind) {
    if (kind.index() == Explosion01_03 || kind.index() == Splash01_03) {
        const EnumValue& variant = kind.param(0).asEnum();
        return variant.index() == 0 ? std::string() : variant.name() + "Se";
    }
    return kRows.at(size_t(kind.index())).sound;
}

}  // namespace sproutfall::util
