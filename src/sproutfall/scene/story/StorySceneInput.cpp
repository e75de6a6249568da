/*
 * Gives the story's input enum its type definition, under its qualified name.
 */
#include "sproutfall/scene/story/StorySceneInput.h"

namespace sproutfall::scene::story {

LATTIX_ENUM_TYPE(StorySceneInput, "sproutfall.scene.story.StorySceneInput");

}  // namespace sproutfall::scene::story
