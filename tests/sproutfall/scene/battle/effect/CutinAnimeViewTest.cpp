// An enemy cut-in on the screen: the battle view shows each kind's own clip on the classic layer,
// from its origin, one frame on with every update of the cut-in, and takes it away with the cut-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"

namespace {

using battle_view_test::BattleViewFixture;
using sproutfall::scene::battle::effect::CutinAnimeView;
using sproutfall::scene::battle::enemy::EnemyClassKind;
using sproutfall::scene::stageSelect::SelectStage;

class CutinAnimeViewTest : public BattleViewFixture {
protected:
    // A battle past its start animation, with the kind's cut-in just begun.
    std::shared_ptr<sproutfall::scene::battle::BattleScene> cutinOf(EnemyClassKind::Index kind) {
        // The start animation is taken away by hand after one step, so it no longer runs when the
        // cut-in begins and the test need not wait out its updates.
        auto scene = enterBattle(SelectStage::Stage1Scene);
        step();
        scene->removeStartAnime(scene->startAnime);
        scene->enemyCutinAnime(kind);
        return scene;
    }
    // Looks up the view by the cut-in the battle currently holds and gives null when none is
    // shown, so callers assert the result before using it. It has to be called while that cut-in
    // is on the view.
    platform::classic::MovieClipPtr clipOf(const std::shared_ptr<sproutfall::scene::battle::BattleScene>& scene) {
        auto shown = view()->cutinAnimeViews.find(scene->cutinAnime);
        return shown ? shown->mc : nullptr;
    }
};

TEST_F(CutinAnimeViewTest, EachKindShowsItsOwnClipFromTheClassicLayersOriginAndTakesItAwayAtItsEnd) {
    // One number per kind serves two checks, the clip's total frames and the cut-in's allFrame. If
    // either changed alone, the picture would end before or after its cut-in.
    const struct {
        EnemyClassKind::Index kind;
        const char* clip;
        int frames;
    } cases[] = {
        {EnemyClassKind::Tomato, "CutinTomatoMc", 61},
        {EnemyClassKind::Pumpkin, "CutinPumpkinMc", 76},
        {EnemyClassKind::Pepper, "CutinPepperMc", 101},
        {EnemyClassKind::Onion, "CutinOnionMc", 101},
        {EnemyClassKind::Bean, "CutinBeanMc", 91},
        {EnemyClassKind::Bamboo, "CutinBambooMc", 86},
        {EnemyClassKind::Romanesca, "CutinRomanescaMc", 121},
    };
    for (const auto& c : cases) {
        // Counted before the battle is entered, so the comparison at the end also catches anything
        // else left on the layer by this round.
        const int before = root->flashLayer->numChildren();
        auto scene = cutinOf(c.kind);
        // The clip is held here so its frame and parent can still be read once the view has
        // dropped it.
        auto mc = clipOf(scene);
        ASSERT_TRUE(mc) << c.clip;
        EXPECT_EQ(mc->className(), c.clip);
        EXPECT_EQ(mc->totalFrames(), c.frames) << c.clip << " lasts as long as its cut-in";
        EXPECT_EQ(scene->cutinAnime->allFrame, c.frames) << c.clip;
        EXPECT_EQ(mc->parent(), root->flashLayer.get()) << c.clip;
        EXPECT_EQ(at(*mc), "0,0") << c.clip;
        EXPECT_EQ(mc->currentFrame(), 1) << c.clip;

        // Its last two updates: the clip reaches its last frame, then goes with the cut-in.
        scene->cutinAnime->nowFrame = c.frames - 1;
        // The clip stood on frame 1 and must now be on its last, 61 for the tomato. That jump
        // shows it takes its frame from the cut-in's nowFrame and does not count steps by itself.
        step();
        EXPECT_EQ(mc->currentFrame(), c.frames) << c.clip;
        step();
        EXPECT_FALSE(scene->cutinAnimeScene) << c.clip;
        EXPECT_EQ(view()->cutinAnimeViews.size(), 0u) << c.clip;
        EXPECT_EQ(mc->parent(), nullptr) << c.clip << " leaves the classic layer with its cut-in";
        EXPECT_EQ(root->flashLayer->numChildren(), before) << c.clip;
    }
}

TEST_F(CutinAnimeViewTest, TheClipShowsFrameOneAtTheStartAndOneFrameOnWithEveryUpdate) {
    auto scene = cutinOf(EnemyClassKind::Tomato);
    auto mc = clipOf(scene);
    ASSERT_TRUE(mc);
    // The frame is noted once before any step and then after each one. The tomato's 61 updates
    // therefore give 62 entries: 1 to 61, then 61 again.
    std::vector<int> shown{mc->currentFrame()};
    while (scene->cutinAnimeScene) {
        step();
        shown.push_back(mc->currentFrame());
    }
    std::vector<int> expected;
    for (int frame = 1; frame <= 61; ++frame) expected.push_back(frame);
    expected.push_back(61);  // the update that removes it leaves the clip where it stood
    EXPECT_EQ(shown, expected);
}

TEST_F(CutinAnimeViewTest, OnScreenTheBannerDimsTheFieldAndCarriesTheNameInLargeLightLetters) {
    // Adds the red, green and blue bytes of a pixel and ignores alpha, so results run from 0 for
    // black to 765 for white.
    auto brightness = [](const platform::image::BitmapData& picture, int x, int y) {
        const uint32_t c = picture.getPixel32(x, y);
        return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
    };
    for (auto kind : {EnemyClassKind::Tomato, EnemyClassKind::Pumpkin, EnemyClassKind::Pepper, EnemyClassKind::Onion,
                      EnemyClassKind::Bean, EnemyClassKind::Bamboo, EnemyClassKind::Romanesca}) {
        const std::string name = EnemyClassKind::of(kind).name();
        auto scene = enterBattle(SelectStage::Stage1Scene);
        step();
        scene->removeStartAnime(scene->startAnime);
        // This step draws the field without the start animation, so the picture taken next is a
        // clean base for both comparisons below.
        step();
        const auto field = runtime.picture();
        scene->enemyCutinAnime(kind);
        // Ten frames past the name's strike, the cue before the closing one.
        const auto& cues = scene->cutinAnime->animeSeFrame;
        // The step below adds the tenth frame: for a cue at 20 the count is set to 29 and shown at
        // 30. Indexing by size() - 2 needs a kind with at least two cue frames.
        scene->cutinAnime->nowFrame = cues[cues.size() - 2] + 9;
        step();
        const auto shown = runtime.picture();
        // Pictures are written only when the environment variable names a directory. The inner
        // parentheses build a std::string first, since two plain character pointers cannot be
        // added.
        if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
            shown->savePng(dir + ("/cutin-" + name + ".png"));

        // One point outside the band searched for letters stands for the field. The limit is
        // strict, so a field of brightness 600 must drop below 450.
        EXPECT_LT(brightness(*shown, 240, 120), brightness(*field, 240, 120) * 3 / 4) << name << ": the field dims";
        // The name's letters: many near-white pixels in the banner's left half, none before.
        auto light = [&](const platform::image::BitmapData& picture) {
            // Every second pixel in both directions is sampled, 55 rows of 140, or 7700 in all.
            // The comparison adds 1 for each sample above 700 out of 765.
            int n = 0;
            for (int y = 350; y < 460; y += 2)
                for (int x = 20; x < 300; x += 2) n += brightness(picture, x, y) > 700;
            return n;
        };
        // The wide gap between over 600 and under 50 leaves room for differences in letter shapes
        // and for a few bright spots of the field itself.
        EXPECT_GT(light(*shown), 600) << name;
        EXPECT_LT(light(*field), 50) << name;
    }
}

TEST_F(CutinAnimeViewTest, AKindWithoutACutInHasNoClip) {
    for (auto kind : {EnemyClassKind::MiniBean, EnemyClassKind::Nasu, EnemyClassKind::Paprika}) {
        try {
            // Called on the class without a battle or view; its result is unused because it must
            // throw. Only std::runtime_error is caught, so any other exception fails the test.
            CutinAnimeView::clipClassOf(kind);
            ADD_FAILURE() << EnemyClassKind::of(kind).name();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "ここに来るはずのないenum " + EnemyClassKind::of(kind).name());
        }
    }
}

}  // namespace
