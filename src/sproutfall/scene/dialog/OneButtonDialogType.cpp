#include "sproutfall/scene/dialog/OneButtonDialogType.h"

namespace sproutfall::scene::dialog {

const lattix::util::EnumType& OneButtonDialogType::type() {
    static const lattix::util::EnumType t(kQualifiedName, {"Normal", "Large"});
    return t;
}

const char* OneButtonDialogType::clipOf(Index i) { return i == Large ? "SimpleLargeDialogAsset" : "SimpleDialogAsset"; }

}  // namespace sproutfall::scene::dialog
