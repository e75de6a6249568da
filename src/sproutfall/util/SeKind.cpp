/*
 * Builds sound kinds and turns them into the names of embedded sounds. Two kinds carry a variant
 * as their parameter, so they are built by functions that check the variant's type first; the rest
 * are plain values made from their index. soundOf() then reads the index, and for a family the
 * variant too, to form the name.
 */
#include "sproutfall/util/SeKind.h"

#include <stdexcept>

#include "lattix/util/Value.h"
#include "sproutfall/util/Explosion01_03SubKind.h"
#include "sproutfall/util/Splash01_03SubKind.h"

namespace sproutfall::util {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(SeKind, kQualifiedName,
                 {"Explosion01_03", {{"variant", ValueKind::Enum, Explosion01_03SubKind::kQualifiedName}}},
                 {"Splash01_03", {{"variant", ValueKind::Enum, Splash01_03SubKind::kQualifiedName}}});

EnumValue SeKind::of(Index i) {
    // The families need their own branches, since a value made from the index alone would lack the
    // parameter that soundOf() reads.
    if (i == Explosion01_03) return explosion01_03(Explosion01_03SubKind::of(Explosion01_03SubKind::Any));
    if (i == Splash01_03) return splash01_03(Splash01_03SubKind::of(Splash01_03SubKind::Any));
    return type().value(i);
}

namespace {
const EnumValue& checked(const EnumValue& variant, const EnumType& family) {
    // Types are compared by address, so a splash variant given to explosion01_03() throws before a
    // kind is built.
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
        // Index 0 is Any in both variant enumerations, so Any must stay first there.
        return variant.index() == 0 ? std::string() : variant.name() + "Se";
    }
    // Every other kind plays the sound named after it, but for these.
    switch (kind.index()) {
        case None: return std::string();
        case SysCance: return "SysCancelSe";  // the value's name is spelled so; its sound is not
        case BgmBattle: return "BattleBgm";
        case BgmBoss: return "BossBgm";
        case BgmMenu: return "MenuBgm";
        // The name comes from the enumerator itself, so renaming one changes which sound is looked
        // up.
        default: return type().entry(kind.index()).name + "Se";
    }
}

}  // namespace sproutfall::util
