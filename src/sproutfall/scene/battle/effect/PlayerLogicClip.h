#pragma once
// The player's logic clip, under its own name: the same clip, typed for the player.
#include "sproutfall/clipweave/LogicClip.h"

namespace sproutfall::scene::battle::effect {

using PlayerLogicClip = clipweave::LogicClip;

}  // namespace sproutfall::scene::battle::effect
