/*
 * Registers the two-button looks and maps each to its clip; Normal has no case and takes the
 * default.
 */
#include "sproutfall/scene/dialog/TwoButtonDialogType.h"

namespace sproutfall::scene::dialog {

LATTIX_ENUM_TYPE(TwoButtonDialogType, kQualifiedName);

const char* TwoButtonDialogType::clipOf(Index i) {
    switch (i) {
        case Large: return "LargeDialogAsset";
        case Warning: return "WarningDialogAsset";
        case Asyn: return "TwoButtonAsynDialogAsset";
        default: return "TwoButtonDialogAsset";
    }
}

}  // namespace sproutfall::scene::dialog
