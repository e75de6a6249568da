#pragma once
// Moves properties of a display object from where they stand when it starts to given end values,
// over a time in seconds, along a transition; after a delay, repeated a number of times (0:
// without end), each repetition starting again from the same start values.
#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Transition.h"

namespace platform::gpu {

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation };

class Tween {
public:
    Tween(DisplayObjectPtr target, double seconds, Transition transition = Transition::Linear);

    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& setDelay(double seconds);
    // 1 by default; 0 repeats without end.
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    // Every second repetition runs backwards.
    Tween& setReverse(bool reverse);
    Tween& onStart(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);
    Tween& onRepeat(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);

    // Moves time on; time past the end of a repetition goes into the next one.
    void advanceTime(double seconds);
    bool isComplete() const;
    const DisplayObjectPtr& target() const { return target_; }
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }

private:
    struct Animated {
        TweenProperty property;
        double start;
        double end;
        bool started;
    };
    double get(TweenProperty p) const;
    void set(TweenProperty p, double v);

    DisplayObjectPtr target_;
    double totalTime_;
    double currentTime_ = 0;
    double delay_ = 0;
    Transition transition_;
    std::vector<Animated> properties_;
    int repeatCount_ = 1;
    double repeatDelay_ = 0;
    bool reverse_ = false;
    int currentCycle_ = -1;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform::gpu
