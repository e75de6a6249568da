#pragma once
// The battle's inputs from the battle view, through Hook: the touch, the pause window's buttons,
// and the view's report of a frame gap long enough for the low-quality fallback.
#include "lattix/util/EnumType.h"
#include "platform/geom/Point.h"

namespace sproutfall::scene::battle {

struct BattleSceneInput {
    LATTIX_ENUM(MouseDown, MouseUp, MouseDrag, Pause, Resume, QuitGame, PauseShare, LowQuality);
    static lattix::util::EnumValue mouseDown(const platform::geom::Point& point);
    static lattix::util::EnumValue mouseDrag(const platform::geom::Point& point);
    // The point that MouseDown or MouseDrag carries; an input without one fails.
    static platform::geom::Point pointOf(const lattix::util::EnumValue& input);
};

}  // namespace sproutfall::scene::battle
