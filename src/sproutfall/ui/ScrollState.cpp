/*
 * Gives the scroll states' enum type its qualified name string.
 */
#include "sproutfall/ui/ScrollState.h"

namespace sproutfall::ui {

LATTIX_ENUM_TYPE(ScrollState, "sproutfall.ui.ScrollState");

}  // namespace sproutfall::ui
