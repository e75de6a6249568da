#pragma once
// The looks of the one-button dialog, each its own clip.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::dialog {

struct OneButtonDialogType {
    LATTIX_ENUM_INDEX(Normal, Large);
    static constexpr const char* kQualifiedName = "sproutfall.scene.dialog.OneButtonDialogType";
    // The clip class of the look.
    static const char* clipOf(Index i);
};

}  // namespace sproutfall::scene::dialog
