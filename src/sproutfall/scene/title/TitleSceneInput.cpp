/*
 * Gives the title's input enum its type definition, under its qualified name.
 */
#include "sproutfall/scene/title/TitleSceneInput.h"

namespace sproutfall::scene::title {

LATTIX_ENUM_TYPE(TitleSceneInput, "sproutfall.scene.title.TitleSceneInput");

}  // namespace sproutfall::scene::title
