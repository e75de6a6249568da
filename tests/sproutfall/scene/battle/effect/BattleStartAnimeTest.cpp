// The start animation of a battle, updated as the battle does it: its sound cues, its end on the
// 126th update or at a touch or pause, and the boss music of the boss stages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

using sproutfall::util::SeKind;
using ::testing::ElementsAre;

namespace {

// Holds the battle in a member so that update() can step the start animation by itself, without
// running a battle frame. A test assigns scene before its first update.
class BattleStartAnimeTest : public fakes::BattleFixture {
protected:
    // One update as the frozen battle makes it; whether it sounded anything.
    bool update(bool touched = false) {
        // Sound is detected by growth of the recorded plays, so a cue that plays nothing counts as
        // silent.
        const auto before = runtime.recordedAudio().plays.size();
        // The local pointer is held across the call because this update may be the one that ends
        // the animation.
        auto anime = scene->startAnime;
        anime->update(touched);
        scene->soundManager->reset();
        return runtime.recordedAudio().plays.size() > before;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(BattleStartAnimeTest, UntouchedItSoundsItsCuesAndIsRemovedByItsHundredTwentySixthUpdate) {
    scene = startBattle(SelectStage::Stage1Scene);
    ASSERT_TRUE(scene->startAnimeScene);
    auto anime = scene->startAnime;
    std::vector<int> sounded;
    for (int n = 1; n <= 125; ++n) {
        if (update()) sounded.push_back(n);
        ASSERT_TRUE(scene->startAnimeScene) << "still running after update " << n;
    }
    EXPECT_THAT(sounded, ElementsAre(9, 24, 36, 49, 72, 116));
    // Frame 1 plus 125 updates would give 126, so 125 here shows the clip stopping on its last
    // frame instead of running on or wrapping.
    EXPECT_EQ(anime->getCurrentFrame(), 125) << "one frame on per update from frame 1, held on its last";
    EXPECT_FALSE(update()) << "the closing cue plays nothing";
    EXPECT_FALSE(scene->startAnimeScene);
    EXPECT_THAT(view().traceOf({"removeStartAnime"}), ElementsAre("removeStartAnime([object BattleStartAnime])"));
}

TEST_F(BattleStartAnimeTest, ATouchOnACuesUpdateEndsItAndStillSoundsTheCue) {
    scene = startBattle(SelectStage::Stage1Scene);
    // Eight updates make the next one the ninth, where the first cue falls.
    for (int n = 1; n <= 8; ++n) update();
    EXPECT_TRUE(update(true));
    EXPECT_FALSE(scene->startAnimeScene);
}

TEST_F(BattleStartAnimeTest, ItsEndStartsTheBossMusicOnTheThreeBossStagesOnly) {
    const struct {
        SelectStage::Index stage;
        bool boss;
    } cases[] = {{SelectStage::Stage10Scene, true},
                 {SelectStage::Stage20Scene, true},
                 {SelectStage::ExStage5Scene, true},
                 {SelectStage::Stage1Scene, false},
                 {SelectStage::Stage11Scene, false}};
    for (const auto& c : cases) {
        scene = startBattle(c.stage);
        // The music is stopped first, so boss music found below must come from the animation's
        // end, not from the battle's start.
        scene->soundManager->bgmStop();
        scene->battlePause();
        EXPECT_FALSE(scene->startAnimeScene) << "a pause ends it at once";
        // Comparing with c.boss checks both directions: Stage1Scene and Stage11Scene fail if boss
        // music plays, whatever else may be playing.
        EXPECT_EQ(scene->soundManager->bgmReproduced() == SeKind::of(SeKind::BgmBoss), c.boss)
            << SelectStage::of(c.stage).name();
    }
}

}  // namespace
