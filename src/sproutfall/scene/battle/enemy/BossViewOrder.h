#pragma once
// What a boss tells its view: the section it starts.
#include <string>

namespace sproutfall::scene::battle::enemy {

class BossViewOrder {
public:
    virtual ~BossViewOrder() = default;
    virtual void callBossAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::enemy
