#pragma once
// The game's 42 sounds, synthesised: 39 effects and 3 music loops, written as WAV files named
// after the sound classes that play them ("Arrow01Se", "BattleBgm").
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class SoundBank {
public:
    static std::vector<std::string> names();
    // Writes every sound into dir; returns each embedded item's name ("sound." + class) and file.
    static std::vector<std::pair<std::string, std::string>> write(const std::string& dir);
};

}  // namespace assetgen
