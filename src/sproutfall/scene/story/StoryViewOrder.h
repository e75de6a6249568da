#pragma once
// What the story scene asks of its view: nothing beyond showing its pages.
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::story {

class StoryViewOrder : public virtual context::ViewSceneOrder {};

}  // namespace sproutfall::scene::story
