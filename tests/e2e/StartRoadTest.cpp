// The start road of the sproutfall binary, run headless as a player starts it: the logo, then the
// title; what a first and a later start write; and the online profile against a loopback game
// server, its sign-up and its failure dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/LoopbackHttpServer.h"
#include "platform/PixelProbe.h"
#include "platform/image/BitmapData.h"

using fakes::LoopbackHttpServer;
using platform::image::BitmapData;

namespace {

struct StartRoad : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-road-" + std::to_string(::getpid()) + "-" +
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
    int game(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() + "' && '" SPROUTFALL_BINARY "' --headless --save-dir save " +
                                args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::shared_ptr<BitmapData> shot(const std::string& name) { return BitmapData::loadPng((dir / name).string()); }
    std::filesystem::path save() const { return dir / "save" / "a.v1.sd"; }
    std::filesystem::path backup() const { return dir / "save" / "a.v1.sd.bak"; }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

const char* kSignup = "/sproutfall/tool/signup";

TEST_F(StartRoad, AFirstStartShowsTheLogoThenTheTitleAndWritesTheSaveOnceALaterStartNothing) {
    ASSERT_EQ(game("--frames 30 --screenshot logo.png"), 0) << slurp(dir / "err.txt");
    auto logo = shot("logo.png");
    // The logo's cream disc in the middle of a black screen; the loading cover is gone.
    EXPECT_TRUE(probe::pixelNear(*logo, 167, 352, 0xFFFFF4D8, 24));
    EXPECT_TRUE(probe::pixelNear(*logo, 20, 20, 0xFF000000, 4));
    ASSERT_TRUE(std::filesystem::exists(save()));
    // One write: a second would have kept the first as the backup.
    EXPECT_FALSE(std::filesystem::exists(backup()));
    const std::string first = slurp(save());
    EXPECT_THAT(first, ::testing::HasSubstr("userId"));

    ASSERT_EQ(game("--frames 100 --screenshot title.png"), 0) << slurp(dir / "err.txt");
    auto title = shot("title.png");
    // The sky over the title's sign, the sign's wood.
    EXPECT_TRUE(probe::pixelNear(*title, 240, 30, 0xFF56ACED, 24));
    EXPECT_TRUE(probe::pixelNear(*title, 30, 250, 0xFFB0804C, 40));
    EXPECT_EQ(slurp(save()), first);
    EXPECT_FALSE(std::filesystem::exists(backup()));
}

TEST_F(StartRoad, TheOnlineProfileSignsUpWithTheServerItIsGivenAndChecksItsStatusLater) {
    LoopbackHttpServer server;
    server.reply(
        kSignup,
        {200, "{\"result_code\":\"0\",\"usrId\":\"U-42\",\"servertime\":\"1700\",\"report_play_data_level\":1}"});
    server.reply("/sproutfall/tool/status_check", {200, "{\"result_code\":\"0\",\"report_play_data_level\":0}"});
    ASSERT_EQ(game("--online --server " + server.base() + " --frames 100"), 0) << slurp(dir / "err.txt");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].path, kSignup);
    EXPECT_THAT(slurp(save()), ::testing::HasSubstr("U-42"));
    ASSERT_EQ(game("--online --server " + server.base() + " --frames 100"), 0) << slurp(dir / "err.txt");
    ASSERT_EQ(server.received().size(), 2u);
    EXPECT_EQ(server.received()[1].path, "/sproutfall/tool/status_check");
    EXPECT_THAT(server.received()[1].form, ::testing::Contains(std::pair<std::string, std::string>{"usrId", "U-42"}));
}

TEST_F(StartRoad, AFailedOnlineSignupWaitsOnItsDialogThroughTheBackKeyUntilOKIsTapped) {
    LoopbackHttpServer server;
    server.reply(kSignup, {500, "down"});
    // The back key while the dialog is open, then OK in the middle of the dialog's button.
    write("ok.txt", "60 key back\n100 down 240 495\n101 up 240 495\n");
    ASSERT_EQ(game("--online --server " + server.base() + " --frames 170 --script ok.txt --screenshot dialog.png"), 0)
        << slurp(dir / "err.txt");
    // The back key left the game running; the tap asked once more, and failed once more.
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(save()));
    auto dialog = shot("dialog.png");
    // The dialog's panel over the shaded logo screen.
    EXPECT_TRUE(probe::pixelNear(*dialog, 240, 420, 0xFFFFF4E0, 60));
}

}  // namespace
