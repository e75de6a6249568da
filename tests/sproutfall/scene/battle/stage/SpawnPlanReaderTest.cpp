// The spawn plan reader: a test plan read whole, every rule it checks named with its line, and
// the rules of the names the game reads its plans under.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fakes/TestSpawnPlans.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"
#include "sproutfall/scene/battle/stage/SpawnPlanReader.h"

using namespace sproutfall::scene::battle::stage;
using sproutfall::scene::battle::enemy::EnemyClassKind;
using sproutfall::scene::stageSelect::SelectStage;
using ::testing::HasSubstr;

namespace {

// Hands back the reader's problem list alone; the plan that read() returns is dropped, so a text
// that breaks a rule can be passed here freely. Leaving the name out lets a text of any kind be
// checked against the general rules only, which is how the endless and formation texts further
// down pass without a matching name.
std::vector<SpawnPlanReader::Problem> problemsOf(const std::string& text, std::string_view shippedName = {}) {
    std::vector<SpawnPlanReader::Problem> problems;
    SpawnPlanReader::read(text, problems, shippedName);
    return problems;
}

std::string header(const char* kind = "normal") { return std::string("plan ") + kind + "\nframes 30\n"; }

TEST(SpawnPlanReaderTest, ReadsAPlanWithItsLabelsFramesAndEntries) {
    std::vector<SpawnPlanReader::Problem> problems;
    // The name passed is not the name of the test text. It stands for a normal plan, so it brings
    // in the check of the kind against the name, which this text has to pass as well.
    const SpawnPlan plan = SpawnPlanReader::read(fakes::testSpawnPlanText("TestStageMc.plan"), problems, "Stage05Mc");
    // A fatal check, because nothing in the plan is worth comparing once a problem is reported.
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    ASSERT_TRUE(problems.empty()) << problems.front().line << ": " << problems.front().message;

    EXPECT_EQ(plan.kind, SpawnPlanKind::Normal);
    EXPECT_EQ(plan.totalFrames, 40);
    // Fatal, since labels[1] is indexed right after it.
    ASSERT_EQ(plan.labels.size(), 3u);
    EXPECT_EQ(plan.labels[1].name, "wave2");
    EXPECT_EQ(plan.labels[1].frame, 10);
    // labelIndex counts from 0 in the order of the labels, so the last of three gives 2. A name
    // the plan lacks gives -1, which callers have to test before indexing with it.
    EXPECT_EQ(plan.labelIndex("end"), 2);
    EXPECT_EQ(plan.labelIndex("wave3"), -1);

    // Looks entries up by frame number, not by position in the list of entries.
    const auto first = plan.entriesAt(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].word, "tomato");
    EXPECT_EQ(first[0].meaning->kind, EnemyClassKind::Tomato);
    EXPECT_EQ(first[0].x, 100);
    EXPECT_EQ(first[0].y, -50);
    EXPECT_EQ(first[0].scaleX, 2);
    // Compared exactly on purpose: 0.5, like 120.5 and 1.5 below, has an exact binary form, so
    // reading it from text leaves no rounding error to allow for.
    EXPECT_EQ(first[0].scaleY, 0.5);
    EXPECT_EQ(first[0].rotation, 0);

    // Entries keep their line order; scale and rotation default to 1, 1 and 0.
    const auto tenth = plan.entriesAt(10);
    // Four entries share one frame, so the indexes below depend on the order in which they were
    // written.
    ASSERT_EQ(tenth.size(), 4u);
    EXPECT_EQ(tenth[0].scaleX, 1);
    EXPECT_EQ(tenth[0].scaleY, 1);
    EXPECT_EQ(tenth[1].x, 120.5);
    EXPECT_EQ(tenth[3].meaning->marker, SpawnMarkerKind::Manual);
    EXPECT_EQ(tenth[3].scaleX, 1.5);
    EXPECT_EQ(tenth[3].rotation, 90);

    // Three ways to find nothing, all answered with an empty result and no error: frame 0 lies
    // before the first frame, frame 2 is in the plan but has no entries, and frame 41 is past the
    // 40 frames of the plan.
    EXPECT_TRUE(plan.entriesAt(0).empty());
    EXPECT_TRUE(plan.entriesAt(2).empty());
    EXPECT_TRUE(plan.entriesAt(41).empty());
}

TEST(SpawnPlanReaderTest, TheWordsKnownToEachKindOfPlan) {
    // find gives a pointer that is null when the kind of plan does not know the word, hence the
    // fatal check before it is followed.
    const SpawnWord* nasu = SpawnWord::find("nasu", SpawnPlanKind::Normal);
    ASSERT_TRUE(nasu);
    EXPECT_EQ(nasu->kind, EnemyClassKind::Nasu);
    const SpawnWord* last = SpawnWord::find("onionLast", SpawnPlanKind::Endless);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->allExplosionBomb);
    EXPECT_EQ(last->displayReverse, 1);
    // The mirrored word carries -1 where onionLast above carries 1, so the direction belongs to
    // the word and is not written as a negative scale in the plan.
    EXPECT_EQ(SpawnWord::find("bamboo_R", SpawnPlanKind::Formation)->displayReverse, -1);
    EXPECT_FALSE(SpawnWord::find("tomato", SpawnPlanKind::Normal)->allExplosionBomb);
    // Whether a word is known depends on the plan's kind as well as its spelling: the same word
    // gives null for normal and endless plans and a marker for formation plans.
    EXPECT_FALSE(SpawnWord::find("formationChange", SpawnPlanKind::Normal));
    EXPECT_FALSE(SpawnWord::find("formationChange", SpawnPlanKind::Endless));
    EXPECT_EQ(SpawnWord::find("formationChange", SpawnPlanKind::Formation)->marker, SpawnMarkerKind::FormationChange);
    EXPECT_EQ(SpawnWord::find("cutin", SpawnPlanKind::Formation)->marker, SpawnMarkerKind::Cutin);
    // Being an enemy kind is not enough to be a spawn word: EnemyClassKind has a MiniBean, yet a
    // normal plan cannot name it.
    EXPECT_FALSE(SpawnWord::find("miniBean", SpawnPlanKind::Normal));
    // Words are matched with their case: "tomato" was found above and "Tomato" is not.
    EXPECT_FALSE(SpawnWord::find("Tomato", SpawnPlanKind::Normal));
}

TEST(SpawnPlanReaderTest, EveryBrokenRuleIsNamedWithItsLine) {
    const std::string formation = "plan formation\nframes 30\n";
    // Labels boss0301 to boss0306 on frames 1 to 6. A formation plan needs the whole series, so a
    // case about anything else starts from this complete set to keep the missing label problem out
    // of its result.
    std::string sixFormations;
    for (int place = 1; place <= 6; ++place)
        sixFormations += "label " + std::to_string(place) + " boss030" + std::to_string(place) + "\n";
    // A text, the line its first problem must name, and a part of that problem's message. Matching
    // a part lets a row pin only the words that matter to its rule.
    struct Case {
        std::string text;
        int32_t line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", 1, "the plan ends before"},
        {"# only a comment\n", 1, "the plan ends before"},
        {"frames 30\n", 1, "a plan begins with \"plan normal\""},
        {"plan hard\n", 1, "a plan begins with"},
        {"\xEF\xBB\xBFplan normal\nframes 30\nlabel 1 a\nlabel 20 end\n", 1,
         "the file begins with a UTF-8 byte-order mark; a plan is UTF-8 text without one"},
        {"\xFF\xFEplan normal\n", 1, "the file begins with a UTF-16 byte-order mark"},
        {"\xFE\xFFplan normal\n", 1, "the file begins with a UTF-16 byte-order mark"},
        {"plan normal\nlabel 1 a\n", 2, "followed by \"frames N\""},
        {"plan normal\nframes 0\n", 2, "followed by \"frames N\""},
        {header() + "label 1 a\nlabel 20 end\nframes 40\n", 5, "has its \"frames\" line already"},
        {header() + "wave 1 a\nlabel 1 a\nlabel 20 end\n", 3, "unknown line \"wave\""},
        {header() + "label 1 a\n5 tomatoe 1 2\nlabel 20 end\n", 4, "\"tomatoe\" is neither a spawn word"},
        {header() + "label 1 a\n5 formationChange 0 0\nlabel 20 end\n", 4, "a marker of formation plans only"},
        {header("endless") + "label 1 a\n5 formationChange 0 0\nlabel 20 b\n", 4, "formation plans only"},
        {header() + "label 10 a\nlabel 5 b\nlabel 20 end\n", 4,
         "the label \"b\" on frame 5 must stand on a later frame than the label before it, \"a\" on frame 10"},
        {header() + "label 10 a\nlabel 10 b\nlabel 20 end\n", 4, "later frame"},
        {header() + "label 1 a\nlabel 10 a\nlabel 20 end\n", 4, "the label name \"a\" is already used on line 3"},
        {header() + "label 1 a\nlabel 31 end\n", 4, "the label's frame 31 is not a frame of the plan (1 to 30)"},
        {header() + "label 1 a\nlabel x end\n", 4, "the label's frame x is not a frame"},
        {header() + "label 1 a b\nlabel 20 end\n", 3, "a label is \"label FRAME NAME\""},
        {header() + "label 1 end\n", 1, "a stage plan needs at least two labels; this one has 1"},
        {header("endless") + "1 tomato 0 0\n", 1, "at least two labels; this one has 0"},
        {header() + "label 1 a\nlabel 20 b\n", 4, "the last label of a normal plan is \"end\", not \"b\""},
        {header() + "label 1 a\n0 tomato 1 2\nlabel 20 end\n", 4, "frame 0 is not a frame of the plan"},
        {header() + "label 1 a\n31 tomato 1 2\nlabel 20 end\n", 4, "frame 31 is not a frame of the plan (1 to 30)"},
        {header() + "label 1 a\n5 tomato 1 2\n5 tomato 3 4\nlabel 20 end\n", 5,
         "frame 5 is given twice, first on line 4"},
        {header() + "label 1 a\n6 tomato 1 2\n5 tomato 3 4\nlabel 20 end\n", 5,
         "frame 5 must come after frame 6 of line 4"},
        {header() + "label 1 a\n5 tomato 1 2 ;\nlabel 20 end\n", 4, "frame 5: an empty entry"},
        {header() + "label 1 a\n5\nlabel 20 end\n", 4, "frame 5: an empty entry"},
        {header() + "label 1 a\n5 tomato 1\nlabel 20 end\n", 4, "\"tomato\" takes X Y, then SCALEX SCALEY"},
        {header() + "label 1 a\n5 tomato 1 2 3\nlabel 20 end\n", 4, "takes X Y"},
        {header() + "label 1 a\n5 tomato 1 2 1 1 0 9\nlabel 20 end\n", 4, "takes X Y"},
        {header() + "label 1 a\n5 tomato 1,5 2\nlabel 20 end\n", 4, "\"1,5\" in the entry \"tomato\" is not a number"},
        {header() + "label 1 a\n5 tomato nan 2\nlabel 20 end\n", 4, "\"nan\" in the entry"},
        {header() + "label 1 a\n5 paprika 100 -50 ; cutin 100 -50\nlabel 20 end\n", 4,
         "frame 5: the \"cutin\" marker stands on the \"paprika\" at (100, -50), and a paprika has no cut-in"},
        {header("endless") + "label 1 a\n5 cutin 7 8 ; paprika_R 7 8\nlabel 20 b\n", 4, "a paprika has no cut-in"},
        {formation + "label 1 boss0301\nlabel 2 wave\n", 4, "a formation plan's labels are the boss's formations"},
        {formation + "label 1 boss0301\nlabel 2 boss0202\n", 4,
         "the label \"boss0202\" is not of this plan's boss series, \"boss0301\" to \"boss0306\""},
        {formation + "label 1 boss0301\nlabel 2 boss0307\n", 4, "the boss's formations"},
        {formation + "label 1 boss0301\nlabel 2 boss0302\n", 1, "the formation plan has no label \"boss0303\""},
        {formation + sixFormations + "4 tomato 1 2 ; frobnicate 0 0\n", 9, "\"frobnicate\" is neither"},
    };
    // Only the first problem of each text is compared, so a row may cause further ones without
    // failing. A text with no problem at all ends the whole test, because front() needs an
    // element; a wrong line or message lets the remaining rows run.
    for (const Case& c : cases) {
        const auto problems = problemsOf(c.text);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front().line, c.line) << c.text;
        EXPECT_THAT(problems.front().message, HasSubstr(c.message)) << c.text;
    }

    // What the rules allow: markers only, cut-ins in formation plans, a paprika without its own
    // cut-in, a plan that reads on past "end", comments and CRLF line ends.
    EXPECT_TRUE(problemsOf(formation + sixFormations + "1 paprika 1 2 ; cutin 1 2 ; useUp 0 0\n").empty());
    // The cut-in at (1, 3) shares only its x with the paprika at (1, 2), so it is not the
    // paprika's own. Frame 25 lies past "end" on frame 20 but within the 30 frames. Its last three
    // numbers are a scale of 100 by 0.5 and a rotation of -45, which shows that exponents, a
    // missing leading zero and a minus sign are read.
    EXPECT_TRUE(problemsOf(header() + "label 1 a\r\n5 paprika 1 2 ; cutin 1 3 # near it\r\nlabel 20 end\n"
                                      "25 tomato 0 0 1e2 .5 -45\n")
                    .empty());
    // An endless plan may end on a label of any name; the rule about "end" binds normal plans.
    EXPECT_TRUE(problemsOf(header("endless") + "label 1 a\nlabel 20 b\n").empty());
}

TEST(SpawnPlanReaderTest, EveryProblemOfAFileIsReported) {
    const auto problems =
        problemsOf(header() + "label 10 a\nlabel 5 b\n3 tomatoe 1 2\n4 tomato x 2\nlabel 20 c\n", "Stage05Mc");
    std::vector<int32_t> lines;
    for (const auto& p : problems) lines.push_back(p.line);
    // Checks order and number together: one problem for each faulty line, from the top down, with
    // no follow-up problems caused by an earlier one.
    EXPECT_THAT(lines, ::testing::ElementsAre(4, 5, 6, 7));

    // The plan after a UTF-8 byte-order mark is read on.
    lines.clear();
    for (const auto& p : problemsOf("\xEF\xBB\xBF" + header() + "label 1 a\nlabel 20 b\n")) lines.push_back(p.line);
    EXPECT_THAT(lines, ::testing::ElementsAre(1, 4));
}

TEST(SpawnPlanReaderTest, APlanTheGameReadsIsOfTheKindItsNameStandsFor) {
    // Stage numbers are padded to two digits, while the endless names carry a single digit, and
    // the first of them has its 1 although the enumerator has none.
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::Stage1Scene), "Stage01Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::Stage20Scene), "Stage20Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::StageEndless), "StageEndless1Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::StageEndless2), "StageEndless2Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::ExStage1Scene), "StageEx01Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::ExStage5Scene), "StageEx05Mc");
    EXPECT_EQ(SpawnPlanName::ofStage(SelectStage::StageTutorial), "");
    EXPECT_EQ(SpawnPlanName::ofFormation(BossRomanescaSelectFormation::Formation1Scene), "Boss01Mc");
    EXPECT_EQ(SpawnPlanName::ofFormation(BossRomanescaSelectFormation::Formation3Scene), "Boss03Mc");

    // The plans the build requires: every stage's but the tutorial's, then the formations', each
    // a name the reader takes.
    const std::vector<std::string> every = SpawnPlanName::everyName();
    // Twenty stages, the first endless stage at index 20, five extra stages at 21 to 25, the
    // second endless stage at 26 and three formations: 20 + 1 + 5 + 1 + 3 = 30.
    ASSERT_EQ(every.size(), 30u);
    EXPECT_EQ(every[20], "StageEndless1Mc");
    EXPECT_EQ(every[26], "StageEndless2Mc");
    EXPECT_EQ(every.back(), "Boss03Mc");
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(every.begin(), every.end()).size(), every.size());
    for (const std::string& name : every) EXPECT_TRUE(SpawnPlanName::expected(name)) << name;

    const std::string endless = fakes::testSpawnPlanText("TestEndlessMc.plan");
    const std::string formation = fakes::testSpawnPlanText("TestFormationMc.plan");
    // The same formation text passes with a name of its own series and without a name, so the
    // failures in the table below come from the names given there.
    EXPECT_TRUE(problemsOf(endless, "StageEndless2Mc").empty());
    EXPECT_TRUE(problemsOf(formation, "Boss03Mc").empty());
    EXPECT_TRUE(problemsOf(formation).empty());

    struct Case {
        std::string text;
        std::string name;
        int32_t line;
        std::string message;
    };
    // The lines point into the test plans themselves, so adding or removing a line near the top of
    // one of them shifts the numbers here. "Stage1Mc" fails for lack of padding, before its kind
    // matters. In the last row the kind is right and only the series is wrong, so the problem
    // falls on a label.
    const std::vector<Case> cases = {
        {endless, "Stage1Mc", 3, "\"Stage1Mc\" is not a plan the game reads (Stage01Mc to Stage20Mc"},
        {endless, "Stage07Mc", 3, "the game reads Stage07Mc as a normal plan, not an endless one"},
        {fakes::testSpawnPlanText("TestStageMc.plan"), "StageEndless1Mc", 2, "as an endless plan, not a normal one"},
        {formation, "StageEx03Mc", 3, "as a normal plan, not a formation one"},
        {formation, "Boss01Mc", 6, "the label \"boss0301\" is not of this plan's boss series, \"boss0101\""},
    };
    for (const Case& c : cases) {
        const auto problems = problemsOf(c.text, c.name);
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_EQ(problems.front().line, c.line) << c.name;
        EXPECT_THAT(problems.front().message, HasSubstr(c.message)) << c.name;
    }
}

}  // namespace
