// The rifleman in a running battle, updated by hand: the sector of the aim, the poses of a hold,
// a shot and its reload, the throw, and the clip that jumps only when the section changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/effect/Player.h"

using sproutfall::scene::battle::effect::Player;
using sproutfall::scene::battle::effect::PlayerStateKind;
using ::testing::ElementsAre;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kUp = -kPi / 2;

class PlayerTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
        player = scene->player;
    }
    // The sections the player started, in order.
    std::vector<std::string> sections() {
        std::vector<std::string> out;
        for (const auto& call : view().traceOf({"callPlayerAnime"}))
            out.push_back(call.substr(call.find(", ") + 2, call.size() - call.find(", ") - 3));
        return out;
    }
    std::string pose() const { return PlayerStateKind::of(player->stateKind).name(); }
    std::string section() const {
        return sproutfall::scene::battle::effect::PlayerAnimeKind::sectionName(player->animeKind);
    }

    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<Player> player;
};

TEST_F(PlayerTest, TheAimPicksTheSectorAndABoundaryFallsToTheLeft) {
    struct Case {
        double aim;
        const char* neutral;
        const char* ready;
    };
    const Case cases[] = {
        {0, "NeutralP2", "ReadyP4"},
        {kUp, "Neutral0", "Ready0"},
        {-kPi / 5, "NeutralP1", "ReadyP3"},      // -36 degrees, a boundary of five
        {-kPi / 9, "NeutralP2", "ReadyP3"},      // -20 degrees, a boundary of nine
        {-kPi / 9 * 4, "Neutral0", "Ready0"},    // -80, a boundary of nine
        {-kPi / 9 * 5, "Neutral0", "ReadyM1"},   // -100
        {-kPi / 5 * 3, "NeutralM1", "ReadyM1"},  // -108
        {-kPi / 5 * 4, "NeutralM2", "ReadyM3"},  // -144
        {-kPi / 9 * 8, "NeutralM2", "ReadyM4"},  // -160
        {-kPi, "NeutralM2", "ReadyM4"},
    };
    for (const auto& c : cases) {
        player->update(false, c.aim, true, false);
        EXPECT_EQ(section(), c.neutral) << c.aim;
        player->update(true, c.aim, true, true);
        EXPECT_EQ(section(), c.ready) << c.aim;
        player->update(false, c.aim, true, false);
    }
    // The boundaries as computed.
    EXPECT_EQ(player->angleFiveSplit[0], -kPi / 5);
    EXPECT_EQ(player->angleNineSplit[7], (-kPi / 9) * 8);
}

TEST_F(PlayerTest, AHoldThenAShotThenTheReloadThenNeutral) {
    std::vector<std::string> poses;
    auto step = [&](bool touching, bool loaded, bool aimPress) {
        player->update(touching, kUp, loaded, aimPress);
        poses.push_back(pose());
    };
    for (int i = 0; i < 7; ++i) step(true, true, true);
    // Released with the cone shown: the rifle reloads for 15 updates, loaded from the 16th.
    for (int i = 0; i < 15; ++i) step(false, false, false);
    step(false, true, false);
    EXPECT_THAT(poses, ElementsAre("Ready", "Ready", "Ready", "Ready", "Ready", "ReadyEnd", "ReadyEnd",  //
                                   "Shot", "Shot", "Shot", "Shot", "Reload", "Reload", "Reload", "Reload", "Reload",
                                   "Reload", "Reload", "Reload", "Reload", "Reload", "Reload", "Neutral"));
    EXPECT_THAT(sections(), ElementsAre("Ready0", "ReadyEnd0", "Shot0", "Reload0", "Neutral0"));

    // A hold begun above the aiming zone with the rifle loaded stands neutral in the last aim's sector.
    player->update(true, -kPi, true, false);
    EXPECT_EQ(section(), "NeutralM2");
}

TEST_F(PlayerTest, AThrowShowsUntilTheTouchEndsThenItsEndLastsUntilTheNextTouch) {
    player->update(true, kUp, true, true);
    player->callFlickAttack();
    player->update(true, kUp, true, true);
    EXPECT_EQ(pose(), "Throw");
    player->update(true, kUp, true, true);
    EXPECT_EQ(pose(), "Throw") << "touched again at once";
    player->update(false, kUp, true, false);
    EXPECT_EQ(pose(), "ThrowEnd");
    EXPECT_FALSE(player->flickAttackFlag);
    for (int i = 0; i < 5; ++i) player->update(false, kUp, true, false);
    EXPECT_EQ(pose(), "ThrowEnd");
    player->update(true, kUp, true, true);
    EXPECT_EQ(pose(), "Ready");
    EXPECT_THAT(sections(), ElementsAre("Ready0", "Throw", "Ready0")) << "the section Throw plays on unrestarted";
}

TEST_F(PlayerTest, TheClipJumpsOnlyWhenTheSectionChangesAndAdvancesEveryUpdate) {
    EXPECT_EQ(player->getCurrentFrame(), 1) << "until the first update";
    EXPECT_EQ(player->point.x, 240);
    EXPECT_EQ(player->point.y, 600);
    auto& playhead = player->logicClip->playhead;
    EXPECT_EQ(player->playerLogicClip, player->logicClip);

    player->update(false, kUp, true, false);
    const int neutral = playhead.fetchSectionStartFrame("Neutral0");
    EXPECT_EQ(player->getCurrentFrame(), neutral + 1) << "the first frame drawn is the second of the section";
    player->update(false, kUp, true, false);
    EXPECT_EQ(player->getCurrentFrame(), neutral + 2);
    player->update(true, kUp, true, true);
    EXPECT_EQ(player->getCurrentFrame(), playhead.fetchSectionStartFrame("Ready0") + 1);
    EXPECT_THAT(sections(), ElementsAre("Neutral0", "Ready0"));

    // The battle's end leaves the rifle reloading: the shot updates left, then the reload for good.
    player->update(false, kUp, false, false);
    for (int i = 0; i < 30; ++i) player->update(false, kUp, false, false);
    EXPECT_EQ(pose(), "Reload");
}

}  // namespace
