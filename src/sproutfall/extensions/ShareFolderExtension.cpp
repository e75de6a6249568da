/*
 * Writes a shared picture and its message as two files under the next free number in the shares
 * folder. A wrong operation or wrong arguments throw, since they are the caller's mistake, while a
 * storage failure is logged and returned as text. No status event is sent.
 */
#include "sproutfall/extensions/ShareFolderExtension.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "logging/Note.h"
#include "sproutfall/extensions/ByteArray.h"
#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::extensions {

namespace {

// The highest number among "share-NNNN.*" in the folder; 0 when there is none.
int highestNumber(const std::filesystem::path& folder) {
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        int n = 0;
        char rest = 0;
        // Both conversions must succeed: "share-0012.png" gives 12 and 'p', while "share-0012"
        // gives only the number and is skipped. A leftover "share-0012.png.tmp" counts too, so its
        // number is not reused.
        if (std::sscanf(name.c_str(), "share-%d.%c", &n, &rest) == 2 && n > highest) highest = n;
    }
    return highest;
}

// The content gets its final name only once it is fully written, so an interrupted write leaves a
// ".tmp" file and no partial picture or message.
void writeFile(save::PosixSaveFileSystem& files, const std::string& name, const std::string& content) {
    files.writeSynced(name + ".tmp", content);
    files.replace(name + ".tmp", name);
}

}  // namespace

lattix::util::Value ShareFolderExtension::call(const std::string& operation,
                                               const std::vector<lattix::util::Value>& args) {
    if (operation != "Share") unknownOperation("the share extension", operation);
    // The pointer stays null unless there are exactly two arguments, which is why args[0] on the
    // next line is read only when it exists.
    std::shared_ptr<ByteArray> png = args.size() == 2 ? args[1].asObjectOf<ByteArray>() : nullptr;
    if (!png || !args[0].isText()) throw std::invalid_argument("Share takes a message text and the PNG bytes");
    try {
        const std::filesystem::path folder = util::PlatformContext::runtime().storageFolder() / FOLDER;
        // Must come before highestNumber(), whose directory iterator throws when the folder does
        // not exist.
        std::filesystem::create_directories(folder);
        char base[32];
        // Four digits are a minimum: after 7 comes "share-0008", and after 9999 comes
        // "share-10000", which the scan still reads.
        std::snprintf(base, sizeof base, "share-%04d", highestNumber(folder) + 1);
        save::PosixSaveFileSystem files(folder.string());
        // If the message fails after the picture was written, the picture remains without its
        // partner and the next share takes a higher number.
        writeFile(files, std::string(base) + ".png", std::string(png->bytes.begin(), png->bytes.end()));
        writeFile(files, std::string(base) + ".txt", args[0].asText());
        files.syncFolder();
        return std::string(base);
    } catch (const std::exception& e) {
        // A share that cannot be written is lost; the game goes on.
        logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
        note.log(std::string("the share could not be written: ") + e.what(), LATTIX_POS);
        return std::string("error: ") + e.what();
    }
}

}  // namespace sproutfall::extensions
