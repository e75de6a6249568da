// A first start played the way a player meets it, headless in this process: the start road runs by
// itself, the menus take taps, the battles are played by the battle bot through the mouse. The run
// is recorded, then the binary replays its log with every input matched and writes the same save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/ScreenPlayer.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/SdlRuntime.h"
#include "sproutfall/Sproutfall.h"

namespace {

struct FirstStart : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-first-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int binary(const std::string& args) {
        const std::string cmd =
            "cd '" + dir.string() + "' && timeout 300 '" SPROUTFALL_BINARY "' " + args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(FirstStart, FromAnEmptySaveThroughTheTutorialToAClearedStage1ReplaysWithTheSameSave) {
    platform::runtime::GameFlags flags;
    flags.headless = true;
    flags.seed = 11;
    flags.frames = 40'000;  // a guard: the player stops the run long before
    flags.saveDir = (dir / "save").string();
    const std::string log = (dir / "first.log").string();

    sproutfall::Sproutfall game;
    int code = -1;
    std::vector<std::string> scenes;
    std::string stuck;
    int32_t shots = 0;
    bool lost = false;
    {
        platform::runtime::SdlRuntime runtime(flags);
        fakes::ScreenPlayer player(game, runtime);
        player.addCommonRules();
        int32_t stageSelects = 0;
        player.rules["[object StageSelectScene]"] = [&](int64_t age) {
            if (age == 0) ++stageSelects;
            if (age != 60) return;
            switch (stageSelects) {
                case 1: player.tap(290, 210); break;  // the tutorial, the one stage a first start offers
                case 2: player.tap(290, 305); break;  // stage 1, offered once the tutorial is done
                default: player.stop();
            }
        };
        player.rules["[object GameOverScene]"] = [&](int64_t) {
            lost = true;
            player.stop();
        };
        runtime.setInputFeed(std::ref(player));
        code = runtime.run(game);
        game.writeRecordLog(log);
        scenes = player.scenes;
        stuck = player.stuck;
        shots = player.botShots;
        game.shutdown();
    }
    ASSERT_EQ(code, 0);
    ASSERT_FALSE(lost) << "the bot lost stage 1";
    ASSERT_EQ(stuck, "") << "the run stood still in " << stuck << "; scenes: " << ::testing::PrintToString(scenes);
    EXPECT_GT(shots, 5);
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "[object SplashScene]", "[object SignupScene]", "[object SplashLogoScene]",
                          "[object TitleScene]", "[object StageSelectScene]", "[object StoryScene]",
                          "[object BattleReady]", "[object BattleTutorialScene]", "[object TutorialEndScene]",
                          "[object StageSelectScene]", "[object BattleReady]", "[object BattleScene]",
                          "[object GameClearScene]", "[object StageSelectScene]"}));
    const std::string saved = slurp(dir / "save" / "a.v1.sd");
    ASSERT_FALSE(saved.empty());

    ASSERT_EQ(binary("--headless --replay first.log --save-dir replayed"), 0)
        << slurp(dir / "err.txt") << slurp(dir / "out.txt");
    EXPECT_THAT(slurp(dir / "out.txt"), ::testing::HasSubstr("replay matched"));
    EXPECT_TRUE(slurp(dir / "replayed" / "a.v1.sd") == saved) << "the replay wrote another save";
}

}  // namespace
