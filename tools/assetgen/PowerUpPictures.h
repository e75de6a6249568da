#pragma once
// The pictures of the power-up screen: its header, tabs, the rows of upgrades with their icons,
// levels, prices, max marks and locks, the buy, unlock and place buttons, the posts and the
// player, the currency panels, and the grenade beside the grenade dialogs.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class PowerUpPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
