#include "StagePlans.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/stage/SpawnPlanReader.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

using sproutfall::scene::battle::stage::SpawnPlanLibrary;
using sproutfall::scene::battle::stage::SpawnPlanReader;

constexpr const char* kExtension = ".plan";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Prints the problems as FILE:LINE: MESSAGE, the form editors and terminals link to the line.
int report(const fs::path& file, const std::string& shippedName) {
    std::vector<SpawnPlanReader::Problem> problems;
    SpawnPlanReader::read(readFile(file), problems, shippedName);
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), int(problem.line), problem.message.c_str());
    return int(problems.size());
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StagePlans::check(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> items;
    if (!fs::is_directory(folder)) return items;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int problems = 0;
    for (const auto& file : files) {
        if (file.extension() != kExtension) {
            std::fprintf(stderr, "%s:1: not a spawn plan: the plans here are named NAME%s\n", file.string().c_str(),
                         kExtension);
            ++problems;
            continue;
        }
        problems += report(file, file.stem().string());
        items.push_back({SpawnPlanLibrary::ITEM_PREFIX + file.stem().string(), file.string()});
    }
    if (problems > 0)
        throw std::runtime_error(std::to_string(problems) + " problem(s) in the spawn plans of " + folder);
    return items;
}

int StagePlans::lint(const std::vector<std::string>& files) {
    int problems = 0;
    for (const auto& file : files) problems += report(file, "");
    return problems;
}

}  // namespace assetgen
