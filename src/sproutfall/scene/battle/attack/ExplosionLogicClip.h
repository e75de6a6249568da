#pragma once
// The logic clip of an explosion, by its own name; the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::attack {

using ExplosionLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::attack
