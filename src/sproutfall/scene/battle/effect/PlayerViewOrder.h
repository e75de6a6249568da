#pragma once
// What the player tells its view: the section it starts playing.
#include <string>

namespace sproutfall::scene::battle::effect {

class PlayerViewOrder {
public:
    virtual ~PlayerViewOrder() = default;
    virtual void callPlayerAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::effect
