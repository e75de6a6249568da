#pragma once
// The tutorial markers' logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::effect::_TutorialEffectLogicClip {

using TutorialEffectLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::effect::_TutorialEffectLogicClip
