// ./run.sh as a player or a script starts the game: stdout carries only what the game says, and
// what installing and building say goes to stderr, their errors included; a Release build/ that
// is there already, as test.sh leaves it, is built on without configuring it anew. The script
// runs in a copy of its folder, with stand-ins for the package check and for cmake, so nothing is
// built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct RunScript : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sproutfall-runsh-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "scripts");
        fs::create_directories(dir / "bin");
        fs::copy_file(fs::path(SPROUTFALL_SOURCE_DIR) / "run.sh", dir / "run.sh");
        script("scripts/deps.sh",
               "echo 'Installing missing Debian packages: libsdl2-dev'\n"
               "echo 'Setting up libsdl2-dev ...'\n");
        // The build "makes" the game by linking the real one into build/. Every call is logged.
        script("bin/cmake",
               "echo \"$*\" >>cmake.log\n"
               "if [ \"$1\" = --build ]; then\n"
               "  echo 'ninja: no work to do.'\n"
               "  if [ -n \"${BREAK_BUILD:-}\" ]; then\n"
               "    echo 'FAILED: CMakeFiles/sproutfall.dir/src/main.cpp.o'\n"
               "    echo 'src/main.cpp:1:1: error: expected declaration'\n"
               "    exit 1\n"
               "  fi\n"
               "  mkdir -p build && ln -sf '" SPROUTFALL_BINARY
               "' build/sproutfall\n"
               "else\n"
               "  echo '-- Configuring done'\n"
               "  echo '-- Build files have been written to: build'\n"
               "fi\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    void script(const std::string& name, const std::string& body) {
        std::ofstream(dir / name) << "#!/bin/sh\n" << body;
        fs::permissions(dir / name, fs::perms::owner_all, fs::perm_options::add);
    }
    std::string slurp(const std::string& name) {
        std::ifstream in(dir / name);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int run(const std::string& args, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && env PATH='" + (dir / "bin").string() + "':\"$PATH\" " +
                                env + " ./run.sh " + args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(RunScript, StdoutHoldsOnlyTheGamesOwnOutput) {
    ASSERT_EQ(run("--version"), 0) << slurp("err.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::MatchesRegex("sproutfall [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_THAT(slurp("err.txt"), ::testing::HasSubstr("Installing missing Debian packages"));
    EXPECT_THAT(slurp("err.txt"), ::testing::HasSubstr("ninja: no work to do."));
}

TEST_F(RunScript, ABuildThatFailsSaysWhyOnStderrAndStartsNoGame) {
    EXPECT_NE(run("--version", "BREAK_BUILD=1"), 0);
    EXPECT_EQ(slurp("out.txt"), "");
    EXPECT_THAT(slurp("err.txt"), ::testing::HasSubstr("src/main.cpp:1:1: error: expected declaration"));
}

// Configuring test.sh's build/ with run.sh's flags would rebuild the whole game; a first build, or
// a build/ of another kind, is configured with warnings left as warnings.
TEST_F(RunScript, ConfiguresOnlyABuildFolderThatIsNoReleaseBuildYet) {
    struct Case {
        const char* what;
        const char* cache;  // nullptr: no build/ at all
        bool configured;
    };
    for (const Case& c :
         {Case{"no build folder", nullptr, true},
          Case{"test.sh's Release build", "CMAKE_BUILD_TYPE:STRING=Release\nSPROUTFALL_WERROR:BOOL=ON\n", false},
          Case{"a Debug build", "CMAKE_BUILD_TYPE:STRING=Debug\n", true}}) {
        fs::remove_all(dir / "build");
        fs::remove(dir / "cmake.log");
        if (c.cache) {
            fs::create_directories(dir / "build");
            std::ofstream(dir / "build/CMakeCache.txt") << c.cache;
            std::ofstream(dir / "build/build.ninja") << "";
        }
        ASSERT_EQ(run("--version"), 0) << c.what << ": " << slurp("err.txt");
        const std::string log = slurp("cmake.log");
        EXPECT_THAT(log, ::testing::HasSubstr("--build build --target sproutfall")) << c.what;
        if (c.configured)
            EXPECT_THAT(log, ::testing::HasSubstr("-DCMAKE_BUILD_TYPE=Release -DSPROUTFALL_WERROR=OFF")) << c.what;
        else
            EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("-S ."))) << c.what;
    }
}

}  // namespace
