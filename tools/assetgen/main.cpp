// assetgen: turns assets/ into the embedded asset sets, stand-in and menu pictures and sounds of
// the game.
//
//   assetgen build MANIFEST OUTDIR    everything the build embeds, plus embed.S and
//                                     embed_table.cpp that compile it in
//   assetgen sheet MANIFEST PNG       a contact sheet of every atlas key at its first frame
//   assetgen stages FOLDER            checks the spawn plans of a folder as the build does
//   assetgen lint PLAN...             checks spawn plan files by the rules of their own kinds
//
// The spawn plans (assets/stages/NAME.plan) are checked first; a broken rule is printed as
// FILE:LINE: MESSAGE and stops the build, and so does a plan the game reads that is not there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetSetWriter.h"
#include "ChallengeSelectPictures.h"
#include "ContactSheet.h"
#include "CutinPictures.h"
#include "EmbedWriter.h"
#include "Manifest.h"
#include "MenuKit.h"
#include "MenuPictures.h"
#include "OptionPictures.h"
#include "Painter.h"
#include "PowerUpPictures.h"
#include "SetChecker.h"
#include "StagePlans.h"
#include "StageSelectPictures.h"
#include "StandInPictures.h"
#include "SymbolSink.h"
#include "sound/SoundBank.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, assetgen::SymbolSink> paintSets(const assetgen::Manifest& manifest) {
    std::map<std::string, assetgen::SymbolSink> sets;
    for (const auto& name : manifest.sets) sets[name];
    for (const auto& e : manifest.entries) {
        try {
            assetgen::PainterRegistry::make(e.painter)->paint(e, sets[e.set]);
        } catch (const std::exception& ex) {
            throw std::runtime_error("manifest line " + std::to_string(e.line) + " (" + e.key + "): " + ex.what());
        }
    }
    std::vector<const assetgen::SymbolSink*> all;
    for (const auto& [n, s] : sets) all.push_back(&s);
    assetgen::SetChecker::check(all);
    return sets;
}

std::string lowerFirst(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = char(s[0] - 'A' + 'a');
    return s;
}

// The clips and pictures authored by hand beside the manifest: NAME.json is embedded as
// clip.NAME, NAME.png and NAME.xml as picture.NAME, in name order.
std::vector<std::pair<std::string, std::string>> authoredClips(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> items;
    if (!fs::is_directory(folder)) return items;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string ext = file.extension().string();
        if (ext == ".json")
            items.push_back({"clip." + file.stem().string(), file.string()});
        else if (ext == ".png" || ext == ".xml")
            items.push_back({"picture." + file.stem().string(), file.string()});
    }
    return items;
}

int build(const std::string& manifestPath, const std::string& outDir) {
    auto started = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, std::string>> items =
        assetgen::StagePlans::check((fs::path(manifestPath).parent_path() / "stages").string());
    assetgen::Manifest manifest = assetgen::Manifest::read(manifestPath);
    auto sets = paintSets(manifest);
    for (const auto& [name, set] : sets) {
        std::string sub = "@";
        sub += lowerFirst(name);
        fs::path folder = fs::path(outDir) / "lib" / "clipweaveOut" / sub;
        fs::create_directories(folder);
        assetgen::AssetSetWriter::write(set, folder.string());
        const std::string pkg = "clipweave.macro.embedAsset." + name;
        items.push_back({pkg + "Texture", fs::absolute(folder / "e.png").string()});
        items.push_back({pkg + "Xml", fs::absolute(folder / "a.xml").string()});
        items.push_back({pkg + "Structure", fs::absolute(folder / "a.structure").string()});
        items.push_back({pkg + "Timeline", fs::absolute(folder / "a.timeline").string()});
    }
    for (auto& item : assetgen::StandInPictures::write((fs::path(outDir) / "pictures").string())) items.push_back(item);
    for (auto& item : assetgen::MenuPictures::write((fs::path(outDir) / "menus").string())) items.push_back(item);
    for (auto& item : assetgen::StageSelectPictures::write((fs::path(outDir) / "pictures" / "stageSelect").string()))
        items.push_back(item);
    for (auto& item : assetgen::MenuKit::writeShared((fs::path(outDir) / "pictures" / "menu").string()))
        items.push_back(item);
    for (auto& item :
         assetgen::ChallengeSelectPictures::write((fs::path(outDir) / "pictures" / "challengeSelect").string()))
        items.push_back(item);
    for (auto& item : assetgen::PowerUpPictures::write((fs::path(outDir) / "pictures" / "powerUp").string()))
        items.push_back(item);
    for (auto& item : assetgen::OptionPictures::write((fs::path(outDir) / "pictures" / "option").string()))
        items.push_back(item);
    for (auto& item : assetgen::CutinPictures::write((fs::path(outDir) / "pictures" / "cutin").string()))
        items.push_back(item);
    for (auto& item : assetgen::SoundBank::write((fs::path(outDir) / "sounds").string())) items.push_back(item);
    for (auto& item : authoredClips(fs::path(manifestPath).parent_path() / "clips")) items.push_back(item);
    for (auto& item : items) item.second = fs::absolute(item.second).string();
    assetgen::EmbedWriter::write(items, (fs::path(outDir) / "embed.S").string(),
                                 (fs::path(outDir) / "embed_table.cpp").string());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu keys in %zu sets, %zu embedded items, %.1f s\n", manifest.entries.size(), sets.size(),
                items.size(), seconds);
    return 0;
}

int sheet(const std::string& manifestPath, const std::string& png) {
    assetgen::Manifest manifest = assetgen::Manifest::read(manifestPath);
    auto sets = paintSets(manifest);
    std::vector<const assetgen::SymbolSink*> all;
    for (const auto& [n, s] : sets) all.push_back(&s);
    assetgen::ContactSheet::write(manifest, all, png);
    std::printf("assetgen: contact sheet of %zu keys written to %s\n", manifest.entries.size(), png.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "build" && argc == 4) return build(argv[2], argv[3]);
        if (mode == "sheet" && argc == 4) return sheet(argv[2], argv[3]);
        if (mode == "stages" && argc == 3) {
            std::printf("assetgen: %zu spawn plans are good\n", assetgen::StagePlans::check(argv[2]).size());
            return 0;
        }
        if (mode == "lint" && argc > 2) return assetgen::StagePlans::lint({argv + 2, argv + argc}) > 0 ? 1 : 0;
        std::fprintf(stderr,
                     "usage: assetgen build MANIFEST OUTDIR | assetgen sheet MANIFEST PNG | assetgen stages FOLDER | "
                     "assetgen lint PLAN...\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
