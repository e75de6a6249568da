/*
 * Eases properties of a display object as advanceTime feeds it seconds. The setters only store
 * settings and chain. currentTime_ starts at minus the delay, runs through 0 to totalTime_, and
 * goes back to minus the repeat delay for a further repetition. The callbacks run inside
 * advanceTime, in the order start, update, then repeat or complete.
 */
#include "platform/gpu/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace platform::gpu {

// A duration below 0.0001 s is raised to that, so the ratio never divides by zero and each
// repetition uses up some time; without that the loop in advanceTime could not finish an endless
// tween.
Tween::Tween(DisplayObjectPtr target, double seconds, Transition transition)
    : target_(std::move(target)), totalTime_(std::max(0.0001, seconds)), transition_(transition) {
    if (!target_) throw std::invalid_argument("a tween needs a target");
}

// A property is listed once: a second call replaces its end value and keeps a start value already
// read.
Tween& Tween::animate(TweenProperty property, double endValue) {
    for (Animated& a : properties_) {
        if (a.property == property) {
            a.end = endValue;
            return *this;
        }
    }
    // The start of 0 is not used: the first step that sets the property reads it from the target.
    properties_.push_back({property, 0, endValue, false});
    return *this;
}

Tween& Tween::moveTo(double x, double y) {
    animate(TweenProperty::X, x);
    return animate(TweenProperty::Y, y);
}
Tween& Tween::scaleTo(double scale) {
    animate(TweenProperty::ScaleX, scale);
    return animate(TweenProperty::ScaleY, scale);
}
Tween& Tween::fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }
Tween& Tween::setDelay(double seconds) {
    seconds = std::max(0.0, seconds);
    // Takes the former delay back before applying the new one, so calls do not add up: a delay of
    // 2 gives -2, then one of 5 gives -2 + 2 - 5 = -5.
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}
Tween& Tween::setRepeatCount(int count) {
    // A negative count becomes 0 and so repeats without end.
    repeatCount_ = std::max(0, count);
    return *this;
}
Tween& Tween::setRepeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::setReverse(bool reverse) {
    reverse_ = reverse;
    return *this;
}
Tween& Tween::onStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::onRepeat(std::function<void()> f) {
    onRepeat_ = std::move(f);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}

double Tween::get(TweenProperty p) const {
    switch (p) {
        case TweenProperty::X: return target_->x();
        case TweenProperty::Y: return target_->y();
        case TweenProperty::Alpha: return target_->alpha();
        case TweenProperty::ScaleX: return target_->scaleX();
        case TweenProperty::ScaleY: return target_->scaleY();
        case TweenProperty::Rotation: return target_->rotation();
    }
    return 0;
}

void Tween::set(TweenProperty p, double v) {
    switch (p) {
        case TweenProperty::X: target_->setX(v); break;
        case TweenProperty::Y: target_->setY(v); break;
        case TweenProperty::Alpha: target_->setAlpha(v); break;
        case TweenProperty::ScaleX: target_->setScaleX(v); break;
        case TweenProperty::ScaleY: target_->setScaleY(v); break;
        case TweenProperty::Rotation: target_->setRotation(v); break;
    }
}

// advanceTime counts repetitions down to 1, the last one; a count of 0 stays 0, so an endless
// tween is never complete.
bool Tween::isComplete() const { return repeatCount_ == 1 && currentTime_ >= totalTime_; }

void Tween::advanceTime(double seconds) {
    // One loop in place of recursion: time left over at the end of a repetition carries on.
    while (seconds > 0 && !isComplete()) {
        const double previous = currentTime_;
        // currentTime_ is negative during a delay, so rest covers what is left of the delay plus
        // the whole duration.
        const double rest = totalTime_ - currentTime_;
        // With a duration of 1 s, a count of 2 and no repeat delay, a step of 1.5 s sets the end
        // values first, then carries 0.5 s into the second repetition.
        const double carry = seconds > rest ? seconds - rest : 0;
        currentTime_ = std::min(totalTime_, currentTime_ + seconds);
        seconds = carry;
        // No time is lost by leaving here, since a carry exists only once currentTime_ has reached
        // totalTime_.
        if (currentTime_ <= 0) return;  // still in the delay

        // currentCycle_ is -1 only until the first step past the delay, so onStart fires once. It
        // runs before the start values are read, so what it changes on the target counts.
        if (currentCycle_ < 0 && previous <= 0 && currentTime_ > 0) {
            currentCycle_ = 0;
            if (onStart_) onStart_();
        }
        const double ratio = currentTime_ / totalTime_;
        // Cycles count from 0, so the odd ones run back: at ratio 0.25 the curve is read at 0.75.
        const bool backwards = reverse_ && currentCycle_ % 2 == 1;
        const double eased = applyTransition(transition_, backwards ? 1 - ratio : ratio);
        for (Animated& a : properties_) {
            // Tracked for each property, so one added in mid-run starts from its value at the next
            // step.
            if (!a.started) {
                a.start = get(a.property);
                a.started = true;
            }
            set(a.property, a.start + (a.end - a.start) * eased);
        }
        if (onUpdate_) onUpdate_();

        if (previous < totalTime_ && currentTime_ >= totalTime_) {
            if (repeatCount_ == 0 || repeatCount_ > 1) {
                currentTime_ = -repeatDelay_;
                ++currentCycle_;
                if (repeatCount_ > 1) --repeatCount_;
                if (onRepeat_) onRepeat_();
            } else {
                // isComplete() is already true when this runs.
                if (onComplete_) onComplete_();
                return;
            }
        }
    }
}

}  // namespace platform::gpu
