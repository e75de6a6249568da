#pragma once
// The challenge list's pictures: the parts sheet of its rows with the description of its regions
// (the faces of a challenge not met, met and claimable, paid; four digit families; the scroll
// bar), and the header and trophy button of its screen clip.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class ChallengeSelectPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
