#pragma once
// The tutorial scarecrow's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_TutorialEnemyLogicClip {

using TutorialEnemyLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_TutorialEnemyLogicClip
