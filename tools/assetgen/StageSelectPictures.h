#pragma once
// The stage select's pictures: the parts sheet of its list rows with the description of its
// regions (buttons, stars, captions, digit families, scroll bar, notice icon), and the pictures of
// its screen clip (header, footer, pane frame, buttons, arrows, badge).
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class StageSelectPictures {
public:
    // Writes them into dir; returns each embedded item's name and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
