#pragma once
// An eggplant's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasuLogicClip {

using EnemyNasuLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasuLogicClip
