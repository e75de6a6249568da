#pragma once
// The stand-in pictures outside the asset sets: the loading cover, the logo, the credits, the
// story's atlas with its description and the tutorial's field.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class StandInPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
