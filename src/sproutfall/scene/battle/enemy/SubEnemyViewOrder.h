#pragma once
// What a bomb or shot tells its view: the section it starts.
#include <string>

namespace sproutfall::scene::battle::enemy {

class SubEnemyViewOrder {
public:
    virtual ~SubEnemyViewOrder() = default;
    virtual void callSubEnemyAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::enemy
