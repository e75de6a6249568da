#pragma once
// The asset manifest (assets/manifest): every atlas key of the two asset sets with its kind,
// sections, marker layers and the painter that draws it. The format is described at the top of
// the manifest itself.
#include <string>
#include <vector>

namespace assetgen {

struct ManifestSection {
    std::string name;
    std::string rule;        // Loop, Once, Pass, Stop or Goto
    std::string gotoTarget;  // for Goto
    int frames = 0;
    int begin = 0, end = 0;  // frames from 1, inclusive
    std::string motion;      // what the painter plays; the section's name when not given
    std::vector<std::string> args;
};

struct ManifestEntry {
    enum class Type { Key, Prefix };
    Type type = Type::Key;
    std::string key;
    std::string set;
    std::string kind;  // Container, Animation, Image (keys only)
    std::string painter;
    std::vector<std::string> args;
    std::vector<ManifestSection> sections;
    std::vector<std::string> markers;
    int frames = 0;  // the symbol's frame count (sections' total, or `frames`)
    int count = 0;   // prefix families
    int line = 0;

    std::string arg(size_t i, const std::string& otherwise = {}) const { return i < args.size() ? args[i] : otherwise; }
    bool hasArg(const std::string& a) const;
    bool hasTimeline() const { return !sections.empty(); }
    // The section that frame f (from 1) lies in.
    const ManifestSection& sectionAt(int frame) const;
};

class Manifest {
public:
    // Fails with the line number on anything it does not understand.
    static Manifest read(const std::string& path);
    static Manifest parse(const std::string& text, const std::string& source = "manifest");

    std::vector<ManifestEntry> entries;
    std::vector<std::string> sets;  // in the order they appear
};

}  // namespace assetgen
