#pragma once
// Save texts for the save tests: the stored fixtures in tests/data/save, and small edits of them.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fakes {

inline std::string saveFixture(const std::string& name) {
    std::ifstream in(std::string(SPROUTFALL_TEST_DATA) + "/save/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with its first `from` replaced by `to`; fails when `from` is not in it.
inline std::string edited(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture edit: no " + from);
    return text.replace(at, from.size(), to);
}

inline const char* kFixtureUuid = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";

}  // namespace fakes
