#pragma once
// How the main loop calls into game code: each call goes through the guard, which hands an
// escaping exception to the uncaught-error path instead of letting it end the loop.
#include <functional>

namespace platform::runtime {

using EntryCall = std::function<void()>;
using EntryGuard = std::function<void(const EntryCall&)>;

// A guard that only calls (exceptions pass through), for tests and tools.
inline void callDirectly(const EntryCall& call) { call(); }

}  // namespace platform::runtime
