#pragma once
// Holds what is to be shared, a message and a screenshot, until a caller clears it, and hands
// both to the share extension as text and PNG.
#include <memory>
#include <optional>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/extensions/ByteArray.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::extensions {

class ShareManager : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(ShareManager)
public:
    static constexpr const char* NO_MESSAGE = "メッセージがありません";
    static constexpr const char* NO_IMAGE = "イメージのキャプチャがまだです";
    // The file a development build writes the picture to instead of sharing it.
    static constexpr const char* DUMMY_FILE_NAME = "capture.png";

    void setMessage(const std::string& text) { message = text; }
    // A null bitmap forgets the stored one.
    void setImage(std::shared_ptr<platform::image::BitmapData> bitmap) { image = std::move(bitmap); }
    bool existImage() const { return image != nullptr; }
    // Fail with NO_MESSAGE / NO_IMAGE when nothing is stored.
    const std::string& getMessageValue() const;
    const std::shared_ptr<platform::image::BitmapData>& getImageValue() const;

    // Encodes the screenshot as PNG and shares it with the message; the screenshot is checked
    // first. Both stay stored. With dummyShareScreenshot the PNG is written as DUMMY_FILE_NAME
    // into the storage folder instead, and the message is not used.
    void share();
    // Empties the last PNG and forgets message and screenshot.
    void clear();

    // Defined out of line: the class's vtables then live in its own source file.
    std::string toString() const override;

    std::optional<std::string> message;
    std::shared_ptr<platform::image::BitmapData> image;
    std::shared_ptr<config::DevConfig> devConfig;
    // The last PNG encoding; none before the first share.
    std::shared_ptr<ByteArray> byteArray;
};

}  // namespace sproutfall::extensions
