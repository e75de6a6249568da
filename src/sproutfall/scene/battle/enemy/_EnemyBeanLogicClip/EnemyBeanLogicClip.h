#pragma once
// A bean's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_EnemyBeanLogicClip {

using EnemyBeanLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_EnemyBeanLogicClip
