#pragma once
// The states of a sight marker, each with the section of its clip.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct SighterEffectKind {
    LATTIX_ENUM(No, Start, Loop);
    static const char* section(Index i) {
        switch (i) {
            case Start: return "start";
            case Loop: return "loop";
            default: return "no";
        }
    }
};

}  // namespace sproutfall::scene::battle::effect
