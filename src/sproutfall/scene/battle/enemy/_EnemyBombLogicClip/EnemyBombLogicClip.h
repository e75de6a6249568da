#pragma once
// A bomb's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_EnemyBombLogicClip {

using EnemyBombLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_EnemyBombLogicClip
