/*
 * Finds a painter by name in a table that the art classes fill once, on the first call, and runs
 * the factory stored there; an unknown name throws.
 */
#include <stdexcept>

#include "Painter.h"
#include "art/Art.h"

namespace assetgen {

std::unique_ptr<Painter> PainterRegistry::make(const std::string& name) {
    static const PainterTable table = [] {
        PainterTable t;
        SceneryArt::add(t);
        PlayerArt::add(t);
        WeaponArt::add(t);
        WalkerArt::add(t);
        BigEnemyArt::add(t);
        StainArt::add(t);
        EffectArt::add(t);
        CaptionArt::add(t);
        HudArt::add(t);
        return t;
    }();
    auto it = table.find(name);
    if (it == table.end()) throw std::runtime_error("no painter named " + name);
    return it->second();
}

}  // namespace assetgen
