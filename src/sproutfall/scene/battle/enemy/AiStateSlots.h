#pragma once
// The places of an enemy's AI states: one of each kind, so that changing state allocates
// nothing. Entering a state runs its entry actions at once; its first step comes with the next
// update. No state may enter its own kind from its own step (that would end it while it runs).
#include <optional>
#include <tuple>

namespace sproutfall::scene::battle::enemy {

template <typename Base, typename... States>
class AiStateSlots {
public:
    template <typename State, typename Owner>
    Base* enter(Owner& owner) {
        auto& slot = std::get<std::optional<State>>(slots);
        slot.emplace(owner);
        return &*slot;
    }

private:
    std::tuple<std::optional<States>...> slots;
};

}  // namespace sproutfall::scene::battle::enemy
