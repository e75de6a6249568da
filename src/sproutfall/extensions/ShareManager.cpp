/*
 * Encodes the held picture as PNG and passes it on with the message, either to the share extension
 * or, with the dummy setting on, to a file in the storage folder. The image and message must both
 * be set before share(), and they stay set afterwards until clear().
 */
#include "sproutfall/extensions/ShareManager.h"

#include <stdexcept>

#include "sproutfall/config/DevConfig.h"
#include "sproutfall/extensions/Viral.h"
#include "sproutfall/extensions/_ShareManager/PngBytes.h"
#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::extensions {

LATTIX_GEAR_META_TABLE(ShareManager, lattix::core::GearHolderImpl, M::absorb("devConfig", &ShareManager::devConfig))

const std::string& ShareManager::getMessageValue() const {
    if (!message) throw std::runtime_error(NO_MESSAGE);
    return *message;
}

const std::shared_ptr<platform::image::BitmapData>& ShareManager::getImageValue() const {
    if (!image) throw std::runtime_error(NO_IMAGE);
    return image;
}

void ShareManager::share() {
    // Both values are fetched before anything changes, so a missing one throws with the previous
    // byteArray intact; the image is checked first.
    const auto& bitmap = getImageValue();
    const std::string& text = getMessageValue();
    byteArray = std::make_shared<ByteArray>(_ShareManager::PngBytes::encode(*bitmap));
    // Without a devConfig the real extension is used. The dummy path still requires a message,
    // though it writes only the picture.
    if (devConfig && devConfig->dummyShareScreenshot) {
        // The desktop has no save dialog: the picture goes where the save lives.
        save::PosixSaveFileSystem files(util::PlatformContext::runtime().storageFolder().string());
        const std::string temporary = std::string(DUMMY_FILE_NAME) + ".tmp";
        files.writeSynced(temporary, std::string(byteArray->bytes.begin(), byteArray->bytes.end()));
        files.replace(temporary, DUMMY_FILE_NAME);
        return;
    }
    Viral().share(text, byteArray);
}

void ShareManager::clear() {
    // Empties the buffer in place, so anyone else holding the same ByteArray sees it empty as
    // well.
    if (byteArray) byteArray->bytes.clear();
    image.reset();
    message.reset();
}

std::string ShareManager::toString() const { return "[object ShareManager]"; }

}  // namespace sproutfall::extensions
