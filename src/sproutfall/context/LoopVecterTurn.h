#pragma once
// The ring variant of the slot list: a full ring refuses an insert without an error, and its
// caller may overwrite the slot under the cursor instead (the battle's captions).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sproutfall::context {

template <typename T>
class LoopVecterTurn {
public:
    explicit LoopVecterTurn(int32_t capacity = 0) : vector(size_t(capacity)), length(capacity) {}

    // The same search as LoopVector's. True when every slot was occupied: nothing is stored and
    // the cursor stands where it stood.
    bool set(const std::shared_ptr<T>& object) {
        for (int32_t tries = 0; tries < length; ++tries) {
            auto& slot = vector[size_t(index)];
            nextIndex();
            if (!slot) {
                slot = object;
                return false;
            }
        }
        return true;
    }

    // Stores the object in the slot under the cursor, whatever it held, and moves the cursor on.
    // The caller has dealt with the previous occupant.
    void setOverWrite(const std::shared_ptr<T>& object) {
        vector[size_t(index)] = object;
        nextIndex();
    }

    // Empties the slot that holds the object; an object the ring does not hold is the caller's fault.
    void remove(const T& object) {
        for (auto& slot : vector) {
            if (slot.get() == &object) {
                slot.reset();
                return;
            }
        }
        throw std::runtime_error(object.toString() + "はこのリストにありません");
    }

    template <typename F>
    void loop(F&& function) {
        for (int32_t i = 0; i < length; ++i) {
            if (std::shared_ptr<T> object = vector[size_t(i)]) function(object);
        }
    }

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

    std::vector<std::shared_ptr<T>> vector;
    int32_t length;
    int32_t index = 0;
};

}  // namespace sproutfall::context
