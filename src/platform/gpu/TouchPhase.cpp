/*
 * Gives each touch phase a fixed lower-case name.
 */
#include "platform/gpu/TouchPhase.h"

namespace platform::gpu {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Hover: return "hover";
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return "?";
}

}  // namespace platform::gpu
