/*
 * Registers the one-button looks as an enum type and maps Large to its own clip.
 */
#include "sproutfall/scene/dialog/OneButtonDialogType.h"

namespace sproutfall::scene::dialog {

LATTIX_ENUM_TYPE(OneButtonDialogType, kQualifiedName);

const char* OneButtonDialogType::clipOf(Index i) { return i == Large ? "SimpleLargeDialogAsset" : "SimpleDialogAsset"; }

}  // namespace sproutfall::scene::dialog
