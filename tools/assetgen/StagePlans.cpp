/*
 * Validates spawn plan files with the game's reader and prints problems to stderr, counting them
 * as it goes. Both entry points go through report, which first looks at the path, then loads the
 * text, then parses it. The folder check adds rules about file names and missing plans and throws
 * at the end if the count is above zero; lint just returns its count.
 */
#include "StagePlans.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"
#include "sproutfall/scene/battle/stage/SpawnPlanReader.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

using sproutfall::scene::battle::stage::SpawnPlanLibrary;
using sproutfall::scene::battle::stage::SpawnPlanName;
using sproutfall::scene::battle::stage::SpawnPlanReader;

constexpr const char* kExtension = ".plan";

// A problem of a path as a whole, in the FILE: MESSAGE form of the plans' own problems.
void complain(const fs::path& path, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", path.string().c_str(), message.c_str());
}

// Why the path is not a plan file that can be read, or nothing when it is one.
std::optional<std::string> notAPlanFile(const fs::path& path) {
    std::error_code error;
    // This follows links, so a link to a regular file passes, while a dangling one falls through
    // to the symlink test below.
    const fs::file_status target = fs::status(path, error);
    if (fs::is_regular_file(target)) return std::nullopt;
    if (fs::is_directory(target)) return std::string("a folder, where a spawn plan file is expected");
    if (fs::exists(target)) return std::string("not a regular file, where a spawn plan file is expected");
    // A separate code keeps the reason from the first status call intact for the last line.
    std::error_code unused;
    if (fs::is_symlink(fs::symlink_status(path, unused)))
        return "a link to " + fs::read_symlink(path, unused).string() + ", which leads to no file";
    return "cannot be read: " + error.message();
}

// The whole file, or nothing with the reason in error.
std::optional<std::string> readFile(const fs::path& file, std::string& error) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, in)) text.append(buffer, n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart. An empty file
    // yields an empty string, not nothing.
    const bool failed = std::ferror(in) != 0;
    // The reason is taken before fclose, which may change errno.
    if (failed) error = std::strerror(errno);
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
}

// Checks one file as the plan of shippedName (any plan when empty) and prints its problems as
// FILE:LINE: MESSAGE, the form editors and terminals link to the line. Returns how many there were.
int report(const fs::path& file, const std::string& shippedName) {
    // A path that cannot be read counts as one problem, so a caller's total stays above zero even
    // though no line was parsed.
    if (auto why = notAPlanFile(file)) {
        complain(file, *why);
        return 1;
    }
    std::string error;
    const std::optional<std::string> text = readFile(file, error);
    if (!text) {
        complain(file, "cannot be read: " + error);
        return 1;
    }
    std::vector<SpawnPlanReader::Problem> problems;
    SpawnPlanReader::read(*text, problems, shippedName);
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), int(problem.line), problem.message.c_str());
    return int(problems.size());
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StagePlans::check(const std::string& folder) {
    const fs::path where(folder);
    std::error_code error;
    const fs::file_status status = fs::status(where, error);
    if (!fs::is_directory(status)) {
        complain(where, fs::exists(status) ? "not a folder, where the folder of the spawn plans is expected"
                                           : "no such folder, where the folder of the spawn plans is expected");
        // With no folder there is nothing to list, so this fails at once instead of counting.
        throw std::runtime_error("no spawn plans in " + folder);
    }
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(where)) paths.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the messages and the returned items
    // the same from run to run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::string, std::string>> items;
    std::set<std::string> found;
    int problems = 0;
    for (const auto& path : paths) {
        if (auto why = notAPlanFile(path)) {
            complain(path, *why);
            ++problems;
            continue;
        }
        if (path.extension() != kExtension) {
            // The line number 1 is a filler that gives this message the FILE:LINE form as well.
            std::fprintf(stderr, "%s:1: not a spawn plan: the plans here are named NAME%s\n", path.string().c_str(),
                         kExtension);
            ++problems;
            continue;
        }
        // The file "night.plan" is checked as the plan "night".
        problems += report(path, path.stem().string());
        // A plan with broken rules still counts as found, so it is not also reported as missing. A
        // folder bearing a plan's name was skipped above, so it is reported twice: as a folder and
        // as a missing plan.
        found.insert(path.stem().string());
        items.push_back({SpawnPlanLibrary::ITEM_PREFIX + path.stem().string(), path.string()});
    }
    for (const std::string& name : SpawnPlanName::everyName()) {
        if (found.count(name)) continue;
        complain(where / (name + kExtension), "missing: the game reads the spawn plan " + name);
        ++problems;
    }
    // Thrown after the whole folder has been examined, so one run shows all the counted problems,
    // and items of a faulty folder are never returned.
    if (problems > 0)
        throw std::runtime_error(std::to_string(problems) + " problem(s) in the spawn plans of " + folder);
    return items;
}

int StagePlans::lint(const std::vector<std::string>& files) {
    int problems = 0;
    // The empty name tells report to hold the file to no particular plan.
    for (const auto& file : files) problems += report(file, "");
    return problems;
}

}  // namespace assetgen
