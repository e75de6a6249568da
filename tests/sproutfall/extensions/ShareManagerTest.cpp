/*
 * Tests sharing from the stored picture and message down to the files on disk. ShareManager holds
 * both until clear(), and share() either writes capture.png under the development switch or hands
 * over to an extension context obtained from ExtensionContextFactory. With the default factory
 * that context writes numbered picture and text files into a shares folder. The factory and the
 * platform context are process-wide, so the fixture puts both back after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fakes/SandboxedRuntime.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/ShareFolderExtension.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/extensions/Viral.h"
#include "sproutfall/util/PlatformContext.h"

using platform::image::BitmapData;
using sproutfall::extensions::ExtensionContextFactory;
using sproutfall::extensions::ShareManager;
using sproutfall::extensions::Viral;

namespace {

// Reads raw bytes, so PNG files can be compared exactly. A file that cannot be opened gives an
// empty string, which is why the caller asserts that the pictures exist first.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShareManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        manager->devConfig = devConfig;
        // A coloured corner on a black picture lets the read-back check position as well as
        // colour.
        picture->fillRect({0, 0, 10, 20}, 0xFF336699);
    }
    void TearDown() override {
        // A test may have installed a factory that captures its own local variables, so it must
        // not outlive that test.
        ExtensionContextFactory::restoreDefaults();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    // Passes only if share() throws a std::runtime_error with exactly this text; a normal return
    // is reported as a failure of its own.
    void expectFailure(const char* message) {
        try {
            manager->share();
            ADD_FAILURE() << "share() succeeded";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // The short name is declared below, which works because member function bodies see the
    // complete class.
    std::filesystem::path shares() const { return runtime.storageFolder() / ShareFolderExtension::FOLDER; }
    using ShareFolderExtension = sproutfall::extensions::ShareFolderExtension;

    fakes::SandboxedRuntime runtime;
    std::shared_ptr<sproutfall::config::DevConfig> devConfig = std::make_shared<sproutfall::config::DevConfig>();
    std::shared_ptr<ShareManager> manager = std::make_shared<ShareManager>();
    std::shared_ptr<BitmapData> picture = std::make_shared<BitmapData>(45, 80, false, 0xFF000000);
};

TEST_F(ShareManagerTest, TheScreenshotIsAskedForFirstThenTheMessage) {
    expectFailure("イメージのキャプチャがまだです");
    manager->setMessage("");
    expectFailure("イメージのキャプチャがまだです");
    // Clearing also forgets the empty message set above; otherwise the next share() would succeed
    // instead of asking for a message.
    manager->clear();
    manager->setImage(picture);
    EXPECT_TRUE(manager->existImage());
    expectFailure("メッセージがありません");
    manager->setMessage("");
    EXPECT_NO_THROW(manager->share()) << "an empty message is a message";
    manager->clear();
    EXPECT_FALSE(manager->existImage());
    EXPECT_TRUE(manager->byteArray->bytes.empty());
    expectFailure("イメージのキャプチャがまだです");
}

TEST_F(ShareManagerTest, EachShareWritesThePictureAndTheMessageIntoTheSharesFolder) {
    manager->setMessage("ステージ1をクリア！ #sproutfall");
    manager->setImage(picture);
    manager->share();
    // Nothing changed in between, yet the second share takes the next number, 0002, and leaves
    // 0001 in place.
    manager->share();
    ASSERT_TRUE(std::filesystem::exists(shares() / "share-0001.png"));
    ASSERT_TRUE(std::filesystem::exists(shares() / "share-0002.png"));
    EXPECT_EQ(readFile(shares() / "share-0001.txt"), "ステージ1をクリア！ #sproutfall");
    EXPECT_EQ(readFile(shares() / "share-0001.png"), readFile(shares() / "share-0002.png"));
    EXPECT_EQ(readFile(shares() / "share-0002.txt"), readFile(shares() / "share-0001.txt"));

    auto back = BitmapData::loadPng((shares() / "share-0001.png").string());
    EXPECT_EQ(back->width(), 45);
    EXPECT_EQ(back->height(), 80);
    // (5, 5) lies inside the 10 by 20 corner, while (30, 50) lies outside it and keeps the black
    // background.
    EXPECT_EQ(back->getPixel32(5, 5), 0xFF336699u);
    EXPECT_EQ(back->getPixel32(30, 50), 0xFF000000u);
    EXPECT_TRUE(manager->existImage()) << "both stay stored after a share";
    EXPECT_EQ(manager->getMessageValue(), "ステージ1をクリア！ #sproutfall");
}

TEST_F(ShareManagerTest, TheDevelopmentSwitchWritesCapturePngAndOpensNoExtension) {
    int opened = 0;
    ExtensionContextFactory::install(Viral::EXTENSION_ID, [&opened] {
        ++opened;
        return std::make_shared<ShareFolderExtension>();
    });
    devConfig->dummyShareScreenshot = true;
    manager->setMessage("unused");
    manager->setImage(picture);
    manager->share();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(std::filesystem::exists(shares()));
    auto back = BitmapData::loadPng((runtime.storageFolder() / "capture.png").string());
    EXPECT_EQ(back->width(), 45);

    // The same manager follows the changed switch, so it is consulted at each share() and not just
    // once.
    devConfig->dummyShareScreenshot = false;
    manager->share();
    manager->share();
    EXPECT_EQ(opened, 2) << "a new extension context for every share";
}

}  // namespace
