// The villager posts of a battle on the fake runtime: where they stand, their range and reload by
// upgrade level, and the pose each update chooses from the state and the aim.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "fakes/BattleFixture.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using namespace sproutfall::scene::battle;
using ::testing::ElementsAre;
using tower::TowerAnimeKind;
using tower::TowerStateKind;

namespace {

class TowerTest : public fakes::BattleFixture {
protected:
    // A reference into the live save data. Changes have to be made before a battle is started,
    // because the posts are set up from these values at that point.
    sproutfall::scene::powerUp::data::VillageStatusImpl& status() {
        return *top->globalStatus->saveData->villageStatus;
    }
    std::vector<std::string> poses() { return view().traceOf({"callTowerAnime"}); }
    // Builds the trace text of one pose call, so that expectations name just the section.
    static std::string pose(const char* section) {
        return std::string("callTowerAnime([object Tower], ") + section + ")";
    }
};

TEST_F(TowerTest, EveryPlacedSlotGetsAPostWithTheRangeAndReloadOfItsLevels) {
    status().villagerPlaced = {true, true, true, true};
    // The range comes from the range level, the reload from the trigger level.
    struct Case {
        // Range level 1 gives 200 and each further level adds 25. Trigger level 1 reloads in 70
        // and each further level takes off 10. The shot time stays 7 below the reload, as in 30
        // and 23.
        int32_t range, trigger;
        double towerR;
        int32_t reload, shotTime;
    };
    // The two levels run in opposite directions, so a mix-up of range and trigger would show in
    // every case but the middle one.
    for (const Case c : {Case{1, 5, 200, 30, 23}, Case{2, 4, 225, 40, 33}, Case{3, 3, 250, 50, 43},
                         Case{4, 2, 275, 60, 53}, Case{5, 1, 300, 70, 63}}) {
        status().villagerRangeLevel = c.range;
        status().villagerTriggerLevel = c.trigger;
        // A new battle for each case, since the levels are applied while its posts are made.
        auto scene = startBattle(SelectStage::Stage4Scene);
        for (const auto& post : scene->towerList)
            EXPECT_EQ(std::tie(post->towerR, post->reload, post->shotTime),
                      std::make_tuple(c.towerR, c.reload, c.shotTime))
                << c.range << " " << c.trigger;
    }
    auto scene = startBattle(SelectStage::Stage4Scene);
    std::vector<std::pair<double, double>> points;
    for (const auto& post : scene->towerList) {
        points.emplace_back(post->point.x, post->point.y);
        // The y axis points down the screen, so minus a quarter turn is straight up.
        EXPECT_EQ(post->angle, -std::numbers::pi / 2);
        EXPECT_EQ(std::tie(post->count, post->stateKind, post->towerKind),
                  std::make_tuple(0, TowerStateKind::Neutral, tower::TowerKind::LightBowgun));
    }
    // The four slots lie in pairs around x 240: 190 and 90 to the left, then 90 and 190 to the
    // right.
    EXPECT_THAT(points, ElementsAre(std::pair{50.0, 600.0}, std::pair{150.0, 600.0}, std::pair{330.0, 600.0},
                                    std::pair{430.0, 600.0}));

    status().villagerPlaced = {false, false, false, false};
    scene = startBattle(SelectStage::Stage4Scene);
    EXPECT_TRUE(view().traceOf({"addTower"}).empty());
    // An unplaced slot keeps its entry in the list as a null pointer, so an index still names the
    // same slot whichever others are filled. Code that walks the list has to expect nulls.
    for (const auto& post : scene->towerList) EXPECT_FALSE(post);
}

TEST_F(TowerTest, AnIdlePostFacesStraightUpFromItsFirstUpdateAndItsClipPlaysOn) {
    status().villagerPlaced = {true, false, false, false};
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    tower::Tower& post = *scene->towerList[0];
    // Before the first update no section has been chosen, and the clip stands on its very first
    // frame.
    EXPECT_EQ(post.getCurrentFrame(), 1);
    EXPECT_FALSE(post.isAnime);
    frames(5);
    EXPECT_THAT(poses(), ElementsAre(pose("Neutral0")));
    // The reload counter goes down by one on each update and is not held at zero, so five idle
    // updates take it from 0 to -5.
    EXPECT_EQ(post.count, -5);
    const int32_t start = post.logicClip->playhead.fetchSectionStartFrame("Neutral0");
    // The section is entered at its start and each update plays one frame on, so 5 updates over 4
    // frames wrap to offset 1. One pose call for five updates shows that an unchanged pose is not
    // restarted.
    EXPECT_EQ(post.getCurrentFrame(), start + 1) << "a looping section of 4 frames, 5 updates in";
    EXPECT_EQ(post.towerLogicClip, post.logicClip);
}

TEST_F(TowerTest, TheAimPicksOneOfFiveSectorsABoundaryFallingToTheLeft) {
    status().villagerPlaced = {true, false, false, false};
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    tower::Tower& post = *scene->towerList[0];
    const auto& b = post.angleFiveSplit;
    // Angles run from 0 at the right to -pi at the left. The boundaries cut that half turn into
    // five equal parts, at about -0.63, -1.26, -1.88 and -2.51.
    EXPECT_THAT(b, ElementsAre(-std::numbers::pi / 5, -std::numbers::pi / 5 * 2, -std::numbers::pi / 5 * 3,
                               -std::numbers::pi / 5 * 4));
    // The nextafter values are the closest doubles to the right of a boundary, so a comparison
    // with the wrong strictness fails here. The positive angle 0.3, below the horizontal, still
    // counts as the rightmost sector.
    const std::pair<double, TowerAnimeKind::Index> cases[] = {
        {0.3, TowerAnimeKind::NeutralP2},  {std::nextafter(b[0], 0.0), TowerAnimeKind::NeutralP2},
        {b[0], TowerAnimeKind::NeutralP1}, {std::nextafter(b[1], 0.0), TowerAnimeKind::NeutralP1},
        {b[1], TowerAnimeKind::Neutral0},  {-std::numbers::pi / 2, TowerAnimeKind::Neutral0},
        {b[2], TowerAnimeKind::NeutralM1}, {std::nextafter(b[3], 0.0), TowerAnimeKind::NeutralM1},
        {b[3], TowerAnimeKind::NeutralM2}, {-std::numbers::pi, TowerAnimeKind::NeutralM2},
    };
    for (const auto& [angle, kind] : cases) {
        post.getAngle(angle);
        // In this state the neutral pose follows the aim, while the plain Neutral state shows the
        // straight-up pose whatever the angle.
        post.getState(TowerStateKind::ShotReady);
        post.reloadMax();
        post.update();
        EXPECT_EQ(post.animeKind, kind) << angle;
        post.getState(TowerStateKind::Shot);
        post.update();
        // The shot kinds repeat the order of the neutral ones starting from ShotM2, so adding that
        // value gives the shot pose of the same sector. Reordering the enum would break this sum.
        EXPECT_EQ(post.animeKind, TowerAnimeKind::Index(kind + TowerAnimeKind::ShotM2)) << angle;
    }
}

TEST_F(TowerTest, TheShotPoseOutlastsTheReloadByOneUpdate) {
    status().villagerPlaced = {false, false, true, false};
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    // Just the third slot is filled, and its post is still found at index 2.
    tower::Tower& post = *scene->towerList[2];
    post.update();
    // About -0.79 lies between the first two boundaries, -0.63 and -1.26, which makes it the P1
    // sector.
    post.getAngle(-std::numbers::pi / 4);
    post.getState(TowerStateKind::Shot);
    // A short rest of the reload: the updates below take the count from 2 to 1 and then to 0.
    post.count = 2;
    post.update();
    EXPECT_EQ(std::tie(post.count, post.stateKind, post.animeKind),
              std::make_tuple(1, TowerStateKind::Shot, TowerAnimeKind::ShotP1));
    // The count reaches 0 and the state falls back to Neutral, yet this update still shows the
    // shot pose. The neutral pose follows on the next one.
    post.update();
    EXPECT_EQ(std::tie(post.count, post.stateKind, post.animeKind),
              std::make_tuple(0, TowerStateKind::Neutral, TowerAnimeKind::ShotP1));
    post.update();
    // The aim still points at the P1 sector, but a post in the Neutral state goes back to facing
    // straight up.
    EXPECT_EQ(post.animeKind, TowerAnimeKind::Neutral0);
    // ShotP1 was held over two updates and announced once, since the view is told about changes of
    // pose and not about each update.
    EXPECT_THAT(poses(), ElementsAre(pose("Neutral0"), pose("ShotP1"), pose("Neutral0")));
    // Each change of section starts it from its first frame; the update then plays one frame on.
    EXPECT_EQ(post.getCurrentFrame(), post.logicClip->playhead.fetchSectionStartFrame("Neutral0") + 1);
}

}  // namespace
