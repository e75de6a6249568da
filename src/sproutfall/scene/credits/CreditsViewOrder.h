#pragma once
// What the credits scene asks of its view: nothing beyond showing itself.
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::credits {

class CreditsViewOrder : public virtual context::ViewSceneOrder {};

}  // namespace sproutfall::scene::credits
