#pragma once
// Runs tweens on clock time: the engine moves it on by the seconds that passed, between frames,
// while it runs. A finished tween leaves by itself.
#include <memory>
#include <vector>

#include "platform/gpu/Tween.h"
#include "platform/runtime/EntryGuard.h"

namespace platform::gpu {

class TweenScheduler {
public:
    void add(TweenPtr tween);
    void remove(const TweenPtr& tween);
    // Takes out every tween of the object.
    void removeTweens(const DisplayObject& target);
    bool containsTweens(const DisplayObject& target) const;
    bool contains(const TweenPtr& tween) const;
    void purge();
    // Tweens added meanwhile start with the next call; each tween's step goes through the guard.
    void advanceTime(double seconds, const runtime::EntryGuard& guard = runtime::callDirectly);
    double elapsedTime() const { return elapsed_; }
    size_t size() const;

private:
    std::vector<TweenPtr> tweens_;  // null: removed during a pass
    double elapsed_ = 0;
};

}  // namespace platform::gpu
