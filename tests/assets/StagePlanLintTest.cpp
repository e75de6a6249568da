// The spawn plans' check at build time, run as the build runs it: a bad plan stops assetgen with
// its file and line, and the plans of assets/stages pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    int status;
    std::string output;
};

ToolRun runAssetgen(const std::string& args) {
    const std::string cmd = std::string(SPROUTFALL_ASSETGEN) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const std::string kStages = std::string(SPROUTFALL_TEST_DATA) + "/stages";

TEST(StagePlanLintTest, APlanWithAnUnknownWordOrAnUnorderedLabelFailsWithItsFileAndLine) {
    const ToolRun word = runAssetgen("lint " + kStages + "/bad/UnknownWord.plan");
    EXPECT_EQ(word.status, 1);
    EXPECT_THAT(word.output, ::testing::HasSubstr(
                                 kStages + "/bad/UnknownWord.plan:6: frame 5: \"tomatoe\" is neither a spawn word"));

    const ToolRun label = runAssetgen("lint " + kStages + "/bad/UnorderedLabel.plan " + kStages + "/TestStageMc.plan");
    EXPECT_EQ(label.status, 1);
    EXPECT_THAT(label.output, ::testing::HasSubstr(kStages + "/bad/UnorderedLabel.plan:5: the label \"wave2\""));
    EXPECT_THAT(label.output, ::testing::Not(::testing::HasSubstr("TestStageMc")));

    const ToolRun good = runAssetgen("lint " + kStages + "/TestStageMc.plan " + kStages + "/TestEndlessMc.plan " +
                                     kStages + "/TestFormationMc.plan");
    EXPECT_EQ(good.status, 0) << good.output;
}

TEST(StagePlanLintTest, TheBuildChecksEachPlanAsTheOneTheGameReadsUnderItsName) {
    const ToolRun misnamed = runAssetgen("stages " + kStages + "/misnamed");
    EXPECT_EQ(misnamed.status, 1);
    EXPECT_THAT(misnamed.output, ::testing::HasSubstr(kStages + "/misnamed/Stage1Mc.plan:2: \"Stage1Mc\" is not a plan "
                                                                "the game reads"));

    const ToolRun shipped = runAssetgen("stages " + std::string(SPROUTFALL_SOURCE_DIR) + "/assets/stages");
    EXPECT_EQ(shipped.status, 0) << shipped.output;
}

}  // namespace
