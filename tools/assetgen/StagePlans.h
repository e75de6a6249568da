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
    // when there is any. A plan the game reads that the folder lacks is a problem, and so is a
    // folder that is missing or anything in it that is not a readable NAME.plan file.
    static std::vector<std::pair<std::string, std::string>> check(const std::string& folder);
    // The files checked by the rules of the kind each declares, whatever their names. Prints every
    // problem, a file that cannot be read among them, and reads on; returns how many there were.
    static int lint(const std::vector<std::string>& files);
};

}  // namespace assetgen
