#pragma once
// The pictures of the options screen and the credits' screen clip: the header, the panel, the
// two sound switches' off and on looks, the page and data-transfer buttons.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class OptionPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
