#pragma once
// The Romanesca's logic clip under its own name: the clip the manager returns, unchanged.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::enemy::_BossRomanescaLogicClip {

using BossRomanescaLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::enemy::_BossRomanescaLogicClip
