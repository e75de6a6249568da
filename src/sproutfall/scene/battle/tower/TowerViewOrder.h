#pragma once
// What a villager post tells its view: the section it starts playing.
#include <string>

namespace sproutfall::scene::battle::tower {

class TowerViewOrder {
public:
    virtual ~TowerViewOrder() = default;
    virtual void callTowerAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::tower
