#pragma once
// The insertion policies of handler lists.
#include <vector>

namespace lattix::core {

enum class AddBehavior { AddTail, AddHead };

class AddBehaviorPreset {
public:
    static constexpr AddBehavior addTail = AddBehavior::AddTail;  // run in registration order
    static constexpr AddBehavior addHead = AddBehavior::AddHead;  // the latest registered runs first

    template <typename Record>
    static void apply(AddBehavior behavior, std::vector<Record>& list, Record record) {
        if (behavior == AddBehavior::AddTail)
            list.push_back(std::move(record));
        else
            list.insert(list.begin(), std::move(record));
    }
};

}  // namespace lattix::core
