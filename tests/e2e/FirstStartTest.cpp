// A first start played the way a player meets it, headless in this process: the start road runs by
// itself, the menus take taps, the battles are played by the battle bot through the mouse. The run
// is recorded, then the binary replays its log with every input matched and writes the same save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "fakes/BattleBot.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/SdlRuntime.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"

using platform::runtime::ScriptEvent;

namespace {

// Plays the game from what stands on the screen: which scene is current, and for how long.
class Player {
public:
    using Rule = std::function<void(int64_t age)>;

    Player(sproutfall::Sproutfall& game_, platform::runtime::Runtime& runtime_) : game(game_), runtime(runtime_) {}

    std::vector<ScriptEvent> operator()(int64_t frame) {
        now = frame;
        events = std::move(next);
        next.clear();
        auto scene = game.top ? game.top->logic->currentScene() : nullptr;
        const std::string name = scene ? scene->toString() : "";
        if (name != current) {
            current = name;
            since = frame;
            scenes.push_back(name);
            bot.reset();
        }
        if (auto battle = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleScene>(scene)) {
            playBattle(*battle);
        } else if (auto tutorial = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleTutorialScene>(scene)) {
            playBattle(*tutorial);
        } else if (auto rule = rules.find(name); rule != rules.end()) {
            rule->second(frame - since);
        } else if (frame - since > STUCK) {
            stuck = name;
            runtime.exit(0);
        }
        return std::move(events);
    }

    // A press now and its release on the next gap.
    void tap(double x, double y) {
        events.push_back({now, ScriptEvent::Kind::Down, x, y});
        next.push_back({now + 1, ScriptEvent::Kind::Up, x, y});
    }
    void stop() { runtime.exit(0); }

    std::map<std::string, Rule> rules;
    // Every scene the run showed, in order.
    std::vector<std::string> scenes;
    // The scene the run stood in with nothing to do, if it did.
    std::string stuck;
    int32_t botShots = 0;

    // Frames a scene with no rule may stand before the run gives up on it.
    static constexpr int64_t STUCK = 900;
    static constexpr int64_t VIEW_TAKES_TOUCHES = 5;

private:
    // The bot raises the battle's inputs as the battle view would; here they become the mouse
    // events that make the view raise them.
    template <class Battle>
    void playBattle(Battle& battle) {
        using Input = sproutfall::scene::battle::BattleSceneInput;
        if (!bot) {
            bot = std::make_unique<fakes::BattleBot>([this](const lattix::util::EnumValue& input) {
                switch (input.index()) {
                    case Input::MouseDown:
                        finger = Input::pointOf(input);
                        events.push_back({now, ScriptEvent::Kind::Down, finger.x, finger.y});
                        pressDrag = true;
                        break;
                    case Input::MouseDrag:
                        // A press makes its own first drag.
                        if (std::exchange(pressDrag, false)) break;
                        finger = Input::pointOf(input);
                        events.push_back({now, ScriptEvent::Kind::Move, finger.x, finger.y});
                        break;
                    case Input::MouseUp: events.push_back({now, ScriptEvent::Kind::Up, finger.x, finger.y}); break;
                    default: break;
                }
            });
        }
        // The battle view takes touches from its third draw on; a press before that is lost.
        if (now - since < VIEW_TAKES_TOUCHES) return;
        const int32_t before = bot->shots;
        bot->play(battle);
        botShots += bot->shots - before;
        if (auto rule = rules.find("battle"); rule != rules.end()) rule->second(now - since);
    }

    sproutfall::Sproutfall& game;
    platform::runtime::Runtime& runtime;
    std::unique_ptr<fakes::BattleBot> bot;
    platform::geom::Point finger;
    bool pressDrag = false;
    std::string current;
    int64_t since = 0, now = 0;
    std::vector<ScriptEvent> events, next;
};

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
        Player player(game, runtime);
        int32_t stageSelects = 0;
        player.rules["[object TitleScene]"] = [&](int64_t age) {
            if (age == 60) player.tap(240, 540);
        };
        player.rules["[object StageSelectScene]"] = [&](int64_t age) {
            if (age == 0) ++stageSelects;
            if (age != 60) return;
            switch (stageSelects) {
                case 1: player.tap(290, 210); break;  // the tutorial, the one stage a first start offers
                case 2: player.tap(290, 305); break;  // stage 1, offered once the tutorial is done
                default: player.stop();
            }
        };
        // The story's "next" button, one page a second.
        player.rules["[object StoryScene]"] = [&](int64_t age) {
            if (age % 30 == 29) player.tap(410, 710);
        };
        player.rules["[object TutorialEndScene]"] = [&](int64_t age) {
            if (age == 80) player.tap(240, 636);
        };
        // The result overlays' OK buttons, once they have counted up.
        player.rules["[object GameClearScene]"] = [&](int64_t age) {
            if (age == 150) player.tap(325, 700);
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
