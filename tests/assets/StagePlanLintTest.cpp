// The spawn plans' check at build time, run as the build runs it: a bad plan stops assetgen with
// its file and line, so does a plan set that lacks a plan the game reads or holds what is no plan
// file, and the plans of assets/stages pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Starts the assetgen program as a child process and judges it from outside, by its exit status
// and by the text it prints. Each test passes an argument string to runAssetgen and matches the
// ToolRun that comes back: `lint` takes single plan files, `stages` a whole folder. Tests that
// need an altered or broken input build it in a Scratch folder, so the shipped plans are only read
// and copied. Expected messages are matched as parts of the output, with the full path in front
// where the test must show which file is blamed.
struct ToolRun {
    int status;
    std::string output;
};

// The shell splits args, so callers part the arguments with spaces and a path may hold neither
// spaces nor shell characters. Error output is folded into the same pipe, so a message is found
// whichever stream it was written to.
ToolRun runAssetgen(const std::string& args) {
    const std::string cmd = std::string(SPROUTFALL_ASSETGEN) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    // Closing waits for the command and gives its wait status, not its exit code. It comes after
    // the read loop has met the end of the output, so the command is never cut off while it still
    // writes.
    const int status = pclose(pipe);
    // A command that did not exit normally gives -1, which matches neither the 0 nor the 1 that
    // the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const std::string kStages = std::string(SPROUTFALL_TEST_DATA) + "/stages";
// Only ever the source of a copy or of a read; the tests make their changes in the copy.
const fs::path kShipped = fs::path(SPROUTFALL_SOURCE_DIR) / "assets" / "stages";

// A fresh folder of its own for a test, removed with it.
struct Scratch {
    fs::path folder;
    Scratch() {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern must be a
        // modifiable string, and the folder's name is read from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "sproutfall-plans-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the test");
        folder = pattern;
    }
    ~Scratch() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end
        // of the statement, so the file is complete before assetgen is started on it.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

TEST(StagePlanLintTest, APlanWithAnUnknownWordOrAnUnorderedLabelFailsWithItsFileAndLine) {
    const ToolRun word = runAssetgen("lint " + kStages + "/bad/UnknownWord.plan");
    EXPECT_EQ(word.status, 1);
    EXPECT_THAT(word.output, ::testing::HasSubstr(
                                 kStages + "/bad/UnknownWord.plan:6: frame 5: \"tomatoe\" is neither a spawn word"));

    // The good plan stands beside the bad one so that the test can show its name stays out of the
    // output: a fault is told of its own file alone.
    const ToolRun label = runAssetgen("lint " + kStages + "/bad/UnorderedLabel.plan " + kStages + "/TestStageMc.plan");
    EXPECT_EQ(label.status, 1);
    EXPECT_THAT(label.output, ::testing::HasSubstr(kStages + "/bad/UnorderedLabel.plan:5: the label \"wave2\""));
    EXPECT_THAT(label.output, ::testing::Not(::testing::HasSubstr("TestStageMc")));

    const ToolRun good = runAssetgen("lint " + kStages + "/TestStageMc.plan " + kStages + "/TestEndlessMc.plan " +
                                     kStages + "/TestFormationMc.plan");
    EXPECT_EQ(good.status, 0) << good.output;
}

TEST(StagePlanLintTest, TheBuildChecksEachPlanAsTheOneTheGameReadsUnderItsName) {
    // The plan fails by its name: Stage1Mc has one digit where the names the game reads have two,
    // as in Stage05Mc.
    const ToolRun misnamed = runAssetgen("stages " + kStages + "/misnamed");
    EXPECT_EQ(misnamed.status, 1);
    EXPECT_THAT(misnamed.output, ::testing::HasSubstr(kStages + "/misnamed/Stage1Mc.plan:2: \"Stage1Mc\" is not a plan "
                                                                "the game reads"));

    const ToolRun shipped = runAssetgen("stages " + std::string(SPROUTFALL_SOURCE_DIR) + "/assets/stages");
    EXPECT_EQ(shipped.status, 0) << shipped.output;
    // The count is exact, so adding or removing a shipped plan means changing the 30 here.
    EXPECT_THAT(shipped.output, ::testing::HasSubstr("assetgen: 30 spawn plans are good"));
}

// The build's folder is the shipped plans with one change made to it; the check fails naming
// every problem the change makes, and nothing else.
TEST(StagePlanLintTest, TheBuildRefusesAPlanSetThatLacksAPlanTheGameReadsOrHoldsWhatIsNoPlanFile) {
    // `change` labels a failure's trace, `make` alters a fresh copy of the shipped folder, and
    // `problems` must be complete, since its size is checked against the count that assetgen
    // prints.
    struct Case {
        const char* change;
        std::function<void(const fs::path& stages)> make;
        std::vector<std::string> problems;  // each after the folder's own path
    };
    const std::vector<Case> cases = {
        {"a stage plan removed",
         [](const fs::path& stages) { fs::remove(stages / "Stage05Mc.plan"); },
         {"/Stage05Mc.plan: missing: the game reads the spawn plan Stage05Mc"}},
        {"an endless and a formation plan removed",
         [](const fs::path& stages) {
             fs::remove(stages / "StageEndless2Mc.plan");
             fs::remove(stages / "Boss02Mc.plan");
         },
         {"/StageEndless2Mc.plan: missing: the game reads the spawn plan StageEndless2Mc",
          "/Boss02Mc.plan: missing: the game reads the spawn plan Boss02Mc"}},
        {"a sub-folder",
         [](const fs::path& stages) { fs::create_directory(stages / "old"); },
         {"/old: a folder, where a spawn plan file is expected"}},
        {"a sub-folder named like a plan",
         [](const fs::path& stages) {
             // The file has to go before a folder can take its name. The one change makes two
             // problems: an entry that is no file, and a plan that is now missing.
             fs::remove(stages / "Stage07Mc.plan");
             fs::create_directory(stages / "Stage07Mc.plan");
         },
         {"/Stage07Mc.plan: a folder, where a spawn plan file is expected",
          "/Stage07Mc.plan: missing: the game reads the spawn plan Stage07Mc"}},
        {"a dangling link beside the plans",
         [](const fs::path& stages) { fs::create_symlink("gone.plan", stages / "Stage21Mc.plan"); },
         {"/Stage21Mc.plan: a link to gone.plan, which leads to no file"}},
        {"a plan replaced by a dangling link",
         [](const fs::path& stages) {
             // A link cannot be created over an existing name, hence the removal first. Unlike the
             // link beside the plans, this one also costs the game a plan, so two problems are due
             // instead of one.
             fs::remove(stages / "Boss01Mc.plan");
             fs::create_symlink("../elsewhere/Boss01Mc.plan", stages / "Boss01Mc.plan");
         },
         {"/Boss01Mc.plan: a link to ../elsewhere/Boss01Mc.plan, which leads to no file",
          "/Boss01Mc.plan: missing: the game reads the spawn plan Boss01Mc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scratch scratch;
        const fs::path stages = scratch.folder / "stages";
        // Without the recursive option this creates the folder and copies the files directly in
        // it. Each case gets its own copy, so no change carries over to the next.
        fs::copy(kShipped, stages);
        c.make(stages);
        const ToolRun run = runAssetgen("stages " + stages.string());
        EXPECT_EQ(run.status, 1);
        for (const std::string& problem : c.problems)
            EXPECT_THAT(run.output, ::testing::HasSubstr(stages.string() + problem));
        // The count catches a problem reported beyond those listed: the replaced Boss01Mc must
        // give "assetgen: 2 problem(s)". The prefix in front of the number keeps 12 from passing
        // for 2.
        EXPECT_THAT(run.output, ::testing::HasSubstr("assetgen: " + std::to_string(c.problems.size()) +
                                                     " problem(s) in the spawn plans of " + stages.string()));
        EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("spawn plans are good")));
    }

    // A link to a good plan is read as the plan.
    Scratch linked;
    const fs::path stages = linked.folder / "stages";
    fs::copy(kShipped, stages);
    fs::rename(stages / "Stage05Mc.plan", linked.folder / "Stage05Mc.plan");
    // A relative target is resolved from the folder that holds the link, so "../Stage05Mc.plan"
    // leads from stages up to the file just moved out. The set is then complete only if the link
    // is followed.
    fs::create_symlink("../Stage05Mc.plan", stages / "Stage05Mc.plan");
    const ToolRun run = runAssetgen("stages " + stages.string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(StagePlanLintTest, TheBuildRefusesAFolderThatIsNotThere) {
    Scratch scratch;
    // Gives the second case a path that exists but is a file; the "stages" of the first case is
    // never created.
    scratch.write("Stage01Mc.plan", "plan normal\nframes 30\nlabel 1 a\nlabel 20 end\n");
    struct Case {
        fs::path folder;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {scratch.folder / "stages", "no such folder"},
        {scratch.folder / "Stage01Mc.plan", "not a folder"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runAssetgen("stages " + c.folder.string());
        EXPECT_EQ(run.status, 1) << c.folder;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.folder.string() + ": " + c.problem));
        EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("spawn plans are good")));
    }
}

// What is wrong with a file is told as it is, and a file that cannot be read stops nothing: the
// files after it are checked all the same.
TEST(StagePlanLintTest, AFileThatIsNoReadablePlanIsToldSoAndTheOthersAreStillChecked) {
    Scratch scratch;
    // The three bytes of the mark stand before the first word. The last hex escape ends at the p
    // because that is no hex digit; a text beginning with a to f would be drawn into the escape.
    scratch.write("Marked.plan", "\xEF\xBB\xBFplan normal\nframes 30\nlabel 1 a\nlabel 20 end\n");
    fs::create_directory(scratch.folder / "Folder.plan");
    const std::string marked = (scratch.folder / "Marked.plan").string();
    const std::string folder = (scratch.folder / "Folder.plan").string();
    const std::string absent = (scratch.folder / "Absent.plan").string();
    const std::string unknownWord = kStages + "/bad/UnknownWord.plan";

    // The three unreadable paths come first and the readable plan last, so its message at the end
    // proves that the run went on past them.
    const ToolRun run = runAssetgen("lint " + absent + " " + marked + " " + folder + " " + unknownWord);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, ::testing::HasSubstr(absent + ": cannot be read: No such file or directory"));
    EXPECT_THAT(run.output, ::testing::HasSubstr(marked + ":1: the file begins with a UTF-8 byte-order mark"));
    // The mark must be told once, as what it is, and not a second time as a wrong first line. The
    // check on the plan's end below does the same for the folder, which must not pass for an empty
    // plan.
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("a plan begins with")));
    EXPECT_THAT(run.output, ::testing::HasSubstr(folder + ": a folder, where a spawn plan file is expected"));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("the plan ends before")));
    EXPECT_THAT(run.output, ::testing::HasSubstr(unknownWord + ":6: frame 5: \"tomatoe\""));
}

}  // namespace
