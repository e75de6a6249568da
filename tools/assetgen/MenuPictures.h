#pragma once
// The pictures of the menu clips in assets/clips: the title screen with its buttons and the two
// end cards. Each is embedded as picture.NAME and placed by the clips under that name.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class MenuPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
