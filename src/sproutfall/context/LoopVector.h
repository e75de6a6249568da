#pragma once
// The fixed-capacity slot list that holds each kind of live battle object. Its slots are made
// once, so storing and removing never allocate; walks go by slot, not by insertion order, and an
// insert takes the first free slot from a rotating cursor, so a list that is never full cycles
// through all its slots.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sproutfall::context {

template <typename T>
class LoopVector {
public:
    explicit LoopVector(int32_t capacity = 0) : vector(size_t(capacity)), length(capacity) {}

    // Stores the object in the first empty slot from the cursor on, wrapping to slot 0. When every
    // slot is occupied nothing changes and the error names the object: "[object X]の数が多すぎます".
    void set(const std::shared_ptr<T>& object) {
        for (int32_t tries = 0; tries < length; ++tries) {
            auto& slot = vector[size_t(index)];
            nextIndex();
            if (!slot) {
                slot = object;
                ++count;
                ++changes;
                return;
            }
        }
        throw std::runtime_error(object->toString() + "の数が多すぎます");
    }

    // Empties the slot that holds the object; the cursor stays. An object the list does not hold
    // is the caller's fault and changes nothing.
    void remove(const T& object) {
        for (auto& slot : vector) {
            if (slot.get() == &object) {
                slot.reset();
                --count;
                ++changes;
                return;
            }
        }
        throw std::runtime_error(object.toString() + "はこのリストにありません");
    }

    // Calls the function with each occupied slot's object in slot order. Each slot is read when
    // its turn comes: the function may remove what it is given, an object removed from a slot not
    // yet reached is not visited, and one stored into a slot not yet reached is.
    template <typename F>
    void loop(F&& function) {
        for (int32_t i = 0; i < length; ++i) {
            if (std::shared_ptr<T> object = vector[size_t(i)]) function(object);
        }
    }

    // The same walk, giving the function each object's slot too.
    template <typename F>
    void loopSlots(F&& function) {
        for (int32_t i = 0; i < length; ++i) {
            if (std::shared_ptr<T> object = vector[size_t(i)]) function(i, object);
        }
    }

    // Calls the function with each pair of occupied slots, the lower slot first.
    template <typename F>
    void setLoop(F&& function) {
        for (int32_t i = 0; i < length; ++i) {
            std::shared_ptr<T> a = vector[size_t(i)];
            if (!a) continue;
            for (int32_t j = i + 1; j < length; ++j) {
                if (std::shared_ptr<T> b = vector[size_t(j)]) function(a, b);
            }
        }
    }

    void nextIndex() {
        if (++index >= length) index = 0;
    }
    bool checkLengthOver() const { return count >= length; }

    std::vector<std::shared_ptr<T>> vector;
    int32_t length;
    int32_t index = 0;
    int32_t count = 0;
    // Goes up with every store and removal, so that what was read of the slots can tell whether
    // it still holds.
    uint64_t changes = 0;
};

}  // namespace sproutfall::context
