#pragma once
// A tomato's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomatoLogicClip {

using EnemyTomatoLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomatoLogicClip
