#include "sproutfall/scene/dialog/TwoButtonDialogType.h"

namespace sproutfall::scene::dialog {

const lattix::util::EnumType& TwoButtonDialogType::type() {
    static const lattix::util::EnumType t(kQualifiedName, {"Normal", "Large", "Warning", "Asyn"});
    return t;
}

const char* TwoButtonDialogType::clipOf(Index i) {
    switch (i) {
        case Large: return "LargeDialogAsset";
        case Warning: return "WarningDialogAsset";
        case Asyn: return "TwoButtonAsynDialogAsset";
        default: return "TwoButtonDialogAsset";
    }
}

}  // namespace sproutfall::scene::dialog
