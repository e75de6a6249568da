/*
 * Defines the enum type behind the note tags, under its qualified name.
 */
#include "sproutfall/SproutfallNote.h"

namespace sproutfall {

LATTIX_ENUM_TYPE(SproutfallNote, "sproutfall.SproutfallNote");

}  // namespace sproutfall
