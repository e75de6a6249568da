/*
 * Gives the three alignment values their enumeration type and qualified name.
 */
#include "sproutfall/ui/TextTextureAlign.h"

namespace sproutfall::ui {

LATTIX_ENUM_TYPE(TextTextureAlign, "sproutfall.ui.TextTextureAlign");

}  // namespace sproutfall::ui
