// The sproutfall binary run headless as a player would start it: the test scene's screenshot,
// scripted touches, and the one-line errors for a missing display, bad flags and bad scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/PixelProbe.h"
#include "platform/image/BitmapData.h"

using platform::image::BitmapData;
using probe::pixelNear;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

struct GameRun : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sproutfall-e2e-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the game with the arguments, after an optional environment prefix for `env`.
    Result game(const std::string& args, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && env " + env + " '" SPROUTFALL_BINARY "' " + args +
                                " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out.txt");
        r.err = slurp(dir / "err.txt");
        return r;
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

int lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST_F(GameRun, HeadlessRunWritesAScreenshotOfTheTestScene) {
    const Result r = game("--headless --frames 10 --save-dir save --screenshot shot.png");
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = BitmapData::loadPng((dir / "shot.png").string());
    ASSERT_EQ(shot->width(), 480);
    ASSERT_EQ(shot->height(), 800);
    EXPECT_TRUE(pixelNear(*shot, 10, 790, 0xFF23452C));   // the background
    EXPECT_TRUE(pixelNear(*shot, 64, 94, 0xFFE0533D));    // the first tile of the atlas
    EXPECT_TRUE(pixelNear(*shot, 152, 614, 0xFFF2B33D));  // the button, scaled twice
    int ink = 0;  // the classic layer's white title over the top
    for (int y = 6; y < 40; ++y)
        for (int x = 100; x < 380; ++x)
            if ((shot->getPixel32(x, y) & 0xFF) > 200) ++ink;
    EXPECT_GT(ink, 100);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save"));
}

TEST_F(GameRun, ScriptedTouchesReachTheSceneAtTheirFrames) {
    write("stroke.txt", "# a stroke in the trail area\n2 down 100 480\n3 move 300 500\n4 up 300 500\n");
    const Result r = game("--headless --frames 8 --save-dir save --script stroke.txt --screenshot shot.png");
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = BitmapData::loadPng((dir / "shot.png").string());
    EXPECT_TRUE(pixelNear(*shot, 100, 480, 0xFFFFE27A));
    EXPECT_TRUE(pixelNear(*shot, 300, 500, 0xFFFFE27A));
    EXPECT_FALSE(pixelNear(*shot, 200, 490, 0xFFFFE27A));  // only where the pointer was
}

TEST_F(GameRun, WithoutADisplayOrHeadlessItSaysSoInOneLineAndEndsWith2) {
    const Result r = game("--frames 1 --save-dir save", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("sproutfall: no display", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
}

TEST_F(GameRun, BadFlagsAndScriptsAreOneLineWithExitCode2) {
    write("bad.txt", "0 down 1 2\n1 tap 3 4\n");
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown flag: --bogus"},
        {"--frames many", "--frames needs a whole number"},
        {"--headless --save-dir save --script bad.txt", "bad.txt:2: unknown event \"tap\""},
        {"--headless --save-dir save --script missing.txt", "missing.txt: cannot read the script"},
    };
    for (const auto& c : cases) {
        const Result r = game(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(lines(r.err), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(GameRun, VersionAndHelp) {
    const Result v = game("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out.rfind("sproutfall ", 0), 0u);
    const Result h = game("--help");
    EXPECT_EQ(h.code, 0);
    for (const char* flag : {"--headless", "--frames", "--screenshot", "--save-dir", "--seed", "--script", "--record",
                             "--replay"})
        EXPECT_NE(h.out.find(flag), std::string::npos) << flag;
}
