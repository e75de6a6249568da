#pragma once
// One registry of a battle view: the views of one kind of battle object, each found by the
// object it was made for. Objects are compared by identity, whichever interface they come as, so
// that an enemy registered as its peek is found again as the object an effect is held on.
#include <memory>
#include <unordered_map>

namespace sproutfall::scene::battle::_BattleViewShell {

template <typename View>
class ViewRegistry {
public:
    // The identity of an object behind any of its interfaces.
    template <typename T>
    static const void* keyOf(const std::shared_ptr<T>& object) {
        return object ? dynamic_cast<const void*>(object.get()) : nullptr;
    }

    template <typename T>
    void put(const std::shared_ptr<T>& object, std::shared_ptr<View> view) {
        views_[keyOf(object)] = std::move(view);
    }
    // The view of the object, or none.
    template <typename T>
    std::shared_ptr<View> find(const std::shared_ptr<T>& object) const {
        auto it = views_.find(keyOf(object));
        return it == views_.end() ? nullptr : it->second;
    }
    // Takes the object's view out of the registry; none when it has none.
    template <typename T>
    std::shared_ptr<View> take(const std::shared_ptr<T>& object) {
        auto it = views_.find(keyOf(object));
        if (it == views_.end()) return nullptr;
        auto view = std::move(it->second);
        views_.erase(it);
        return view;
    }
    template <typename Action>
    void each(Action&& action) const {
        for (const auto& entry : views_) action(*entry.second);
    }
    size_t size() const { return views_.size(); }
    void clear() { views_.clear(); }

private:
    std::unordered_map<const void*, std::shared_ptr<View>> views_;
};

}  // namespace sproutfall::scene::battle::_BattleViewShell
