// The recorded battles of tests/data/replays, each replayed from a fresh game as its own case:
// every logged touch executed on its frame, the battle ends on the recorded frame with the same
// end, score and kills. A change to the battle or to a plan that makes the recorded touches play
// a different battle fails here; the disabled case below records them anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/StageReplay.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"

namespace {

using fakes::StageReplay;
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
    EXPECT_EQ(outcome.text(), recording.outcome.text())
        << "the recorded touches no longer play the recorded battle; if the change is meant, record anew with "
           "--gtest_also_run_disabled_tests --gtest_filter=StageReplayRecording.*";
    EXPECT_TRUE(game.replayedToTheEnd()) << "inputs of the log were left unplayed";
}

INSTANTIATE_TEST_SUITE_P(Recorded, StageReplayTest, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A recording the game no longer follows says so instead of passing: a log it cannot read, the
// same touches on a changed plan, a battle that ends before the recorded frame.
TEST(StageReplayCheck, ARecordingThatNoLongerMatchesFailsLoudly) {
    const StageReplay::Recording recording = StageReplay::read(kFolder + "/Stage1.replay");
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
    }
    {
        StageReplay::Recording late = recording;
        late.outcome.frames += 30;
        StageReplay game;
        EXPECT_NE(game.replay(late).text(), late.outcome.text()) << "the battle ended on its recorded frame";
    }
}

// Records the runs above with the bot on the shipped plans, into the source tree.
TEST(StageReplayRecording, DISABLED_RecordsTheReplays) {
    struct Run {
        const char* name;
        SelectStage::Index stage;
        int32_t targettingLevel;
        int32_t maxFrames;
        const char* comment;
    } runs[] = {
        {"Stage1", SelectStage::Stage1Scene, 1, 3 * 62 * 30, "The bot clears stage 1 on a new save."},
        {"Stage10Boss", SelectStage::Stage10Scene, 2, 3 * 52 * 30,
         "The bot clears stage 10, its waves and the boss, with the targeting upgrade bought once."},
        {"Endless", SelectStage::StageEndless, 3, 60 * 30,
         "The bot plays the first minute of the first endless stage with the targeting upgrade bought twice."},
    };
    for (const Run& run : runs) {
        StageReplay game;
        const StageReplay::Recording recording = game.record(run.stage, run.targettingLevel, run.maxFrames);
        ASSERT_FALSE(game.stopped()) << run.name;
        StageReplay::write(kFolder + "/" + run.name + ".replay", recording, run.comment);
    }
}

}  // namespace
