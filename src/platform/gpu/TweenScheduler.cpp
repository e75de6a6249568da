/*
 * Passes clock time to a list of tweens and drops those that are complete. Removal only empties a
 * slot, because it may be called from a tween's callback while advanceTime walks the list; the
 * empty slots are erased at the end of a pass. The searches and size() therefore skip them.
 */
#include "platform/gpu/TweenScheduler.h"

#include <algorithm>

namespace platform::gpu {

void TweenScheduler::add(TweenPtr tween) {
    // A tween listed twice would advance at double speed.
    if (tween && !contains(tween)) tweens_.push_back(std::move(tween));
}

void TweenScheduler::remove(const TweenPtr& tween) {
    for (auto& t : tweens_)
        if (t == tween) t.reset();
}

void TweenScheduler::removeTweens(const DisplayObject& target) {
    for (auto& t : tweens_)
        if (t && t->target().get() == &target) t.reset();
}

bool TweenScheduler::containsTweens(const DisplayObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const TweenPtr& t) { return t && t->target().get() == &target; });
}

bool TweenScheduler::contains(const TweenPtr& tween) const {
    return std::find(tweens_.begin(), tweens_.end(), tween) != tweens_.end();
}

void TweenScheduler::purge() {
    for (auto& t : tweens_) t.reset();
}

size_t TweenScheduler::size() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t != nullptr; }));
}

void TweenScheduler::advanceTime(double seconds, const runtime::EntryGuard& guard) {
    elapsed_ += seconds;
    // Fixed before the loop, so tweens appended by callbacks wait for the next pass. The walk uses
    // indexes because appending may move the vector's storage.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenPtr t = tweens_[i];  // held: a callback may remove it
        if (!t) continue;
        guard([&] { t->advanceTime(seconds); });
        if (t->isComplete()) {
            // Searched by identity, not by slot i, since a callback may have removed the tween and
            // added it again at the back.
            for (auto& x : tweens_)
                if (x == t) x.reset();
        }
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return t == nullptr; });
}

}  // namespace platform::gpu
