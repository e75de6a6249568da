#pragma once
// Checks the spawn plan files with the game's own plan reader before the build embeds them, and
// names every broken rule by file and line, so that a bad plan stops the build.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class StagePlans {
public:
    // Every NAME.plan in the folder, checked as the plan the game reads under NAME. Returns the
    // items to embed ("stage.NAME" and the file) in name order; prints every problem and throws
    // when there is any. A missing folder holds no plans.
    static std::vector<std::pair<std::string, std::string>> check(const std::string& folder);
    // The files checked by the rules of the kind each declares, whatever their names. Prints every
    // problem; returns how many there were.
    static int lint(const std::vector<std::string>& files);
};

}  // namespace assetgen
