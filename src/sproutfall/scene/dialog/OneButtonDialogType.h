#pragma once
// The looks of the one-button dialog, each its own clip.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::dialog {

struct OneButtonDialogType {
    enum Index : int { Normal, Large };
    static constexpr const char* kQualifiedName = "sproutfall.scene.dialog.OneButtonDialogType";
    static const lattix::util::EnumType& type();
    // The clip class of the look.
    static const char* clipOf(Index i);
};

}  // namespace sproutfall::scene::dialog
