#pragma once
// The easing curves of tweens: a progress ratio from 0 to 1 in, the eased ratio out.
namespace platform::gpu {

enum class Transition {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};

double applyTransition(Transition t, double ratio);

}  // namespace platform::gpu
