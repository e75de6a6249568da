#pragma once
// The looks of the two-button dialog, each its own clip: Asyn is the confirmation with a
// picture beside its text.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::dialog {

struct TwoButtonDialogType {
    LATTIX_ENUM_INDEX(Normal, Large, Warning, Asyn);
    static constexpr const char* kQualifiedName = "sproutfall.scene.dialog.TwoButtonDialogType";
    // The clip class of the look.
    static const char* clipOf(Index i);
};

}  // namespace sproutfall::scene::dialog
