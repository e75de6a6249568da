// The recorded battles of tests/data/replays, each replayed from a fresh game as its own case:
// every logged touch executed on its frame, the battle ends on the recorded frame with the same
// end, score and kills, and its digest follows the recorded one frame for frame. A change to the
// battle or to a plan that makes the recorded touches play a different battle fails here; the
// disabled case below records them anew.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/StageReplay.h"
#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"

namespace {

using fakes::StageReplay;
using ::testing::HasSubstr;
using SelectStage = StageReplay::SelectStage;

const std::string kFolder = SPROUTFALL_TEST_DATA "/replays";

std::vector<std::string> recordings() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StageReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StageReplayTest, PlaysTheRecordedBattle) {
    const StageReplay::Recording recording = StageReplay::read(kFolder + "/" + GetParam() + ".replay");
    StageReplay game;
    const StageReplay::Outcome outcome = game.replay(recording);
    ASSERT_FALSE(game.stopped());
    EXPECT_EQ(recording.outcome.differences(outcome), "")
        << "the recorded touches no longer play the recorded battle; if the change is meant, record anew with "
           "--gtest_also_run_disabled_tests --gtest_filter=StageReplayRecording.*";
    EXPECT_TRUE(game.replayedToTheEnd()) << "inputs of the log were left unplayed";
}

INSTANTIATE_TEST_SUITE_P(Recorded, StageReplayTest, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A recording the game no longer follows says so instead of passing: a log it cannot read, the
// same touches on a changed plan, a battle that ends before the recorded frame, a battle that
// ends the same but plays otherwise on the way.
TEST(StageReplayCheck, ARecordingThatNoLongerMatchesFailsLoudly) {
    const StageReplay::Recording recording = StageReplay::read(kFolder + "/Stage01.replay");
    {
        StageReplay::Recording renamed = recording;
        const size_t at = renamed.log.rfind("MouseUp");
        ASSERT_NE(at, std::string::npos);
        renamed.log.replace(at, 7, "MouseUq");
        StageReplay game;
        EXPECT_ANY_THROW(game.replay(renamed));
    }
    {
        // The first wave's second tomato left out of the shipped plan.
        std::ifstream in(SPROUTFALL_SOURCE_DIR "/assets/stages/Stage01Mc.plan");
        std::stringstream text;
        text << in.rdbuf();
        std::string plan = text.str();
        const size_t at = plan.find("100 tomato_R 300 -80 1.5 0.5\n");
        ASSERT_NE(at, std::string::npos);
        plan.erase(at, plan.find('\n', at) + 1 - at);
        StageReplay game;
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(
            [plan](const std::string& name) -> std::optional<std::string> {
                if (name == "Stage01Mc") return plan;
                return std::nullopt;
            });
        const StageReplay::Outcome outcome = game.replay(recording);
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
        EXPECT_NE(outcome.text(), recording.outcome.text());
        // The battle parts from its recording where the tomato was due, on frame 100.
        EXPECT_THAT(recording.outcome.differences(outcome),
                    HasSubstr("digest parts from the recording between battle frames 91 and 120 "));
    }
    {
        StageReplay::Recording late = recording;
        late.outcome.frames += 30;
        StageReplay game;
        EXPECT_NE(game.replay(late).text(), late.outcome.text()) << "the battle ended on its recorded frame";
    }
    {
        // One draw more from the generator a few frames before the clear: the end, the score
        // and the kills stay as recorded, the digest does not.
        StageReplay game;
        int32_t frames = 0;
        const int32_t drawAt = recording.outcome.frames - 5;
        auto step = game.viewRoot->onStep;
        game.viewRoot->onStep = [&](const std::string& name) {
            step(name);
            if (name == "inputUpdate" && game.scene && ++frames == drawAt) game.scene->mersenne->nextInt();
        };
        const StageReplay::Outcome outcome = game.replay(recording);
        EXPECT_EQ(outcome.text(), recording.outcome.text());
        const int32_t first = (drawAt - 1) / fakes::BattleDigest::CHECKPOINT * fakes::BattleDigest::CHECKPOINT + 1;
        const int32_t last = std::min(first + fakes::BattleDigest::CHECKPOINT - 1, recording.outcome.frames);
        EXPECT_THAT(recording.outcome.differences(outcome),
                    HasSubstr("digest parts from the recording between battle frames " + std::to_string(first) +
                              " and " + std::to_string(last) + " "));
    }
}

// Records the runs above with the bot on the shipped plans, into the source tree: every normal
// and extra stage to its end, with the targeting level of a player who reaches it and three
// times its target time to end in; the first minute of each endless stage; the tutorial to its
// hand-over to the tutorial end.
TEST(StageReplayRecording, DISABLED_RecordsTheReplays) {
    struct Run {
        std::string name;
        SelectStage::Index stage;
        int32_t maxFrames;
        std::string comment;
    };
    constexpr int32_t FPS = 30;
    std::vector<Run> runs;
    const auto norm = [](SelectStage::Index stage) {
        return sproutfall::mission::StageNormCount().getStageNormCount(SelectStage::of(stage));
    };
    for (int32_t i = SelectStage::Stage1Scene; i <= SelectStage::Stage20Scene; ++i) {
        const auto stage = SelectStage::Index(i);
        const int32_t number = i - SelectStage::Stage1Scene + 1;
        runs.push_back({(number < 10 ? "Stage0" : "Stage") + std::to_string(number), stage, 3 * norm(stage) * FPS,
                        "The bot plays stage " + std::to_string(number) + " to its end."});
    }
    for (int32_t i = SelectStage::ExStage1Scene; i <= SelectStage::ExStage5Scene; ++i) {
        const auto stage = SelectStage::Index(i);
        const int32_t number = i - SelectStage::ExStage1Scene + 1;
        runs.push_back({"ExStage" + std::to_string(number), stage, 3 * norm(stage) * FPS,
                        "The bot plays extra stage " + std::to_string(number) + " to its end."});
    }
    runs.push_back({"StageEndless", SelectStage::StageEndless, 60 * FPS,
                    "The bot plays the first minute of the first endless stage."});
    runs.push_back({"StageEndless2", SelectStage::StageEndless2, 60 * FPS,
                    "The bot plays the first minute of the second endless stage."});
    runs.push_back({"Tutorial", SelectStage::StageTutorial, 100 * FPS,
                    "The bot plays the tutorial battle until it hands over to the tutorial end."});
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const int32_t level = fakes::BattleBot::targettingLevelOnReaching(run.stage);
        StageReplay game;
        const StageReplay::Recording recording = game.record(run.stage, level, run.maxFrames);
        ASSERT_FALSE(game.stopped());
        if (run.maxFrames > 60 * FPS) {
            ASSERT_NE(recording.outcome.end, "None") << "the run never ended";
        }
        StageReplay::write(kFolder + "/" + run.name + ".replay", recording,
                           run.comment + " Targeting level " + std::to_string(level) + ".");
        std::printf("%s: %s\n", run.name.c_str(), recording.outcome.text().c_str());
    }
}

}  // namespace
