// The battle counter on the fake runtime: what it pushes to its view, and when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/battle/system/TimeCount.h"

using ::testing::ElementsAre;

namespace {

class TimeCountTest : public fakes::BattleFixture {
protected:
    // Keeps the recorded view calls of this one name in the order they came, so repeated pushes
    // stay visible as repeated entries.
    std::vector<std::string> pushes() { return view().traceOf({"callDisplayUpdate"}); }
};

TEST_F(TimeCountTest, ANormalStagePushesTheSecondsOnlyWhenTheyChangeAndNothingOnceTheClockStops) {
    auto scene = startPlayingBattle(SelectStage::Stage3Scene);
    // Thirty counted frames make one second, so 61 frames cross the boundaries at 30 and 60 and
    // bring the values 0, 1 and 2, one push each.
    frames(61);
    EXPECT_THAT(pushes(),
                ElementsAre("callDisplayUpdate([object TimeCount], 0)", "callDisplayUpdate([object TimeCount], 1)",
                            "callDisplayUpdate([object TimeCount], 2)"));
    view().clear();
    // The next frame counts 29970, and 29970 / 30 = 999. Forty frames would carry a running clock
    // past 30000, so the missing push of 1000 shows that it stopped.
    scene->gameScore->playCountFrame = 29969;
    frames(40);
    EXPECT_THAT(pushes(), ElementsAre("callDisplayUpdate([object TimeCount], 999)"));
    EXPECT_EQ(scene->timeCount->fpsCount, 999);
}

TEST_F(TimeCountTest, AnEndlessStagePushesTheKillCountEveryFrame) {
    auto scene = startPlayingBattle(SelectStage::StageEndless2);
    frames(2);
    // One kill is reported between two pairs of frames, so the unchanged values 0 and 1 each
    // appear twice.
    scene->endlessStageNowHuntAppearance();
    frames(2);
    EXPECT_THAT(pushes(),
                ElementsAre("callDisplayUpdate([object TimeCount], 0)", "callDisplayUpdate([object TimeCount], 0)",
                            "callDisplayUpdate([object TimeCount], 1)", "callDisplayUpdate([object TimeCount], 1)"));
}

}  // namespace
