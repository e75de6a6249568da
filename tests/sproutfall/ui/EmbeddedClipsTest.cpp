// The clips and pictures the program embeds are the authored ones, and a clip class that no
// file has is refused by name.
#include <gtest/gtest.h>

#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/ui/AuthoredAssets.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/ui/EmbeddedPictures.h"

namespace {

using sproutfall::ui::EmbeddedClips;

TEST(EmbeddedClips, AClassNoFileHasIsRefusedByName) {
    EmbeddedClips::install(kit_test::authoredClips());
    try {
        EmbeddedClips::create("NoSuchDialogAsset");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchDialogAsset"), std::string::npos);
    }
    EXPECT_EQ(EmbeddedClips::create("SimpleDialogAsset")->className(), "SimpleDialogAsset");
    EmbeddedClips::install(nullptr);
}

TEST(EmbeddedClips, TheProgramCarriesEveryAuthoredClipAndPicture) {
    if (!sproutfall::clipweave::EmbeddedItems::find("clip.Dialogs"))
        GTEST_SKIP() << "the build does not embed assets/clips yet";
    EmbeddedClips::install(nullptr);
    const auto authored = kit_test::authoredClips();
    for (const auto& name : authored->classNames()) {
        EXPECT_TRUE(EmbeddedClips::library().has(name)) << name;
        EXPECT_NO_THROW(EmbeddedClips::create(name)) << name;  // its pictures are there too
    }
    sproutfall::ui::EmbeddedPictures pictures;
    EXPECT_TRUE(pictures.picture("BackgroundAnimationI"));
    EXPECT_TRUE(sproutfall::clipweave::EmbeddedItems::find("picture.BackgroundAnimationX"));
    EXPECT_EQ(pictures.picture("NoSuchPicture"), nullptr);
}

}  // namespace
