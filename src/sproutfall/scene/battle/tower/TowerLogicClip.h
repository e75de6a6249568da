#pragma once
// A villager post's logic clip under its own name: the clip itself, typed for the post.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::tower {

using TowerLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::tower
