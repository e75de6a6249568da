/*
 * Gives the enum TextTextureAlign its type definition, under its qualified name.
 */
#include "sproutfall/scene/stageSelect/TextTextureAlign.h"

namespace sproutfall::scene::stageSelect {

LATTIX_ENUM_TYPE(TextTextureAlign, "sproutfall.scene.stageSelect.TextTextureAlign");

}  // namespace sproutfall::scene::stageSelect
