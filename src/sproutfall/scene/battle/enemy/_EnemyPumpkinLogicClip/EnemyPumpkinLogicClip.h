#pragma once
// A pumpkin's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkinLogicClip {

using EnemyPumpkinLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkinLogicClip
