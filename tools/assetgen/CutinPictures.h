#pragma once
// The enemy cut-ins' pictures, placed by the cut-in clips in assets/clips/Cutin.json: the dim
// over the field and the flash of the strike, and for each kind that has a cut-in its banner,
// its portrait and its name.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class CutinPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
