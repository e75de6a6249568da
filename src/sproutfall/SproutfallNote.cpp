#include "sproutfall/SproutfallNote.h"

namespace sproutfall {

const lattix::util::EnumType& SproutfallNote::type() {
    static const lattix::util::EnumType t("sproutfall.SproutfallNote", {"SystemMessage", "Tolva"});
    return t;
}

}  // namespace sproutfall
