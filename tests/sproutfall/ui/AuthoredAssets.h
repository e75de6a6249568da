#pragma once
// The clips and pictures of the presentation kit as authored in assets/clips, read from the
// source tree: what the program embeds, for tests that show dialogs and the menu background.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/classic/ClipLibrary.h"
#include "platform/image/BitmapData.h"

namespace kit_test {

inline std::filesystem::path authoredFolder() {
    return std::filesystem::path(SPROUTFALL_TEST_DATA).parent_path().parent_path() / "assets" / "clips";
}

inline std::string authoredText(const std::string& file) {
    std::ifstream in(authoredFolder() / file, std::ios::binary);
    if (!in) throw std::runtime_error("no authored file " + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::shared_ptr<platform::image::BitmapData> authoredPicture(const std::string& name) {
    return platform::image::BitmapData::loadPng((authoredFolder() / (name + ".png")).string());
}

// The PNG files of the folder by their names.
class AuthoredPictures : public platform::classic::PictureSource {
public:
    std::shared_ptr<const platform::image::BitmapData> picture(const std::string& name) const override {
        if (!std::filesystem::exists(authoredFolder() / (name + ".png"))) return nullptr;
        auto& p = read_[name];
        if (!p) p = authoredPicture(name);
        return p;
    }

private:
    mutable std::map<std::string, std::shared_ptr<const platform::image::BitmapData>> read_;
};

// Every clip file of the folder.
inline std::shared_ptr<platform::classic::ClipLibrary> authoredClips() {
    auto library = std::make_shared<platform::classic::ClipLibrary>(std::make_shared<AuthoredPictures>());
    for (const auto& entry : std::filesystem::directory_iterator(authoredFolder()))
        if (entry.path().extension() == ".json") library->addFile(entry.path().string());
    return library;
}

}  // namespace kit_test
