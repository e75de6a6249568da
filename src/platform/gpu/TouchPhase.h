#pragma once
// The phases of a touch: a pointer held down goes began, moved..., ended; a pointer that is not
// held down hovers.
namespace platform::gpu {

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

const char* touchPhaseName(TouchPhase phase);

}  // namespace platform::gpu
