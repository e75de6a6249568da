/*
 * Sends notes through the logger and compares the exact lines that reach the trace output, which
 * the fixture collects in a vector. The tag filter and the permission for temporal notes are
 * static state, so the fixture resets them around each test. The filter takes tags to show and
 * tags to hide, and can be set once between resets. The last two tests need no fixture: they check
 * the error's text form and the source position macro.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logging/Note.h"
#include "logging/TolvaError.h"

using logging::Note;
using ::testing::ElementsAre;

namespace {

const lattix::util::EnumType& tags() {
    static const lattix::util::EnumType t("tests.NoteTag", {"Battle", "Sound", "Net"});
    return t;
}
lattix::util::EnumValue tag(int i) { return tags().value(i); }

// Captures the default sinks' lines through the platform trace output.
class NoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Note::resetForTest();
        Note::setTraceOutput([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        Note::resetForTest();
        // The sink from SetUp captures this fixture, which is destroyed after TearDown. Replacing
        // it with one that captures nothing keeps later notes from writing into a dead vector.
        Note::setTraceOutput([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }
    std::vector<std::string> lines;
};

TEST_F(NoteTest, LineFormatAndTheOneTimeWarning) {
    Note bare({});
    Note tagged({tag(0), tag(1)});
    logging::SourcePos pos{"Battle.cpp", 42, "sproutfall.scene.battle.BattleScene", "update"};
    bare.log(lattix::util::Value("hello"), pos);
    tagged.log(lattix::util::Value(3), pos);
    tagged.debug(lattix::util::Value("dbg"), pos);
    // Three calls give four lines: the first note logged without a filter brings the warning ahead
    // of it, and the second brings none. A note without tags still prints empty brackets, and the
    // position's class name does not appear.
    EXPECT_THAT(lines,
                ElementsAre("フィルター設定をする前にNoteが使われています。出力をフィルタリングするには、Note."
                            "setTagsを使用してください。  Battle.cpp:update(42)",
                            "[Note]hello <>  Battle.cpp:update(42)", "[Note]3 <Battle, Sound>  Battle.cpp:update(42)",
                            "d\t[debug]dbg <Battle, Sound>  Battle.cpp:update(42)"));
}

TEST_F(NoteTest, TagFilterHidesNotesAndWarnsOnceAboutLeftoverDebug) {
    Note early({tag(2)});  // built before the filter: evaluated when it is set
    // An empty list of tags to show means every note is shown unless a tag of its own is hidden,
    // so Battle passes and Net does not.
    Note::setTags({}, {tag(2)});
    Note late({tag(2)});
    Note shown({tag(0)});
    logging::SourcePos pos{"F.cpp", 1, "", "f"};
    early.log(lattix::util::Value("hidden"), pos);
    late.log(lattix::util::Value("hidden"), pos);
    late.debug(lattix::util::Value("x"), pos);
    // A hidden note's debug call prints a warning in place of its value, and only the first time,
    // so this second call adds no line.
    late.debug(lattix::util::Value("y"), pos);
    shown.log(lattix::util::Value("shown"), pos);
    EXPECT_THAT(lines,
                ElementsAre("d\tデバッグ表示が残っています。 <Net>  F.cpp:f(1)", "[Note]shown <Battle>  F.cpp:f(1)"));

    try {
        Note::setTags({}, {});
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(), "タグの設定を変更することは想定されていません");
    }
}

TEST_F(NoteTest, DisplayTagsSelectNotes) {
    Note::setTags({tag(1)}, {tag(2)});
    // With a list of tags to show, a note needs one of them: b has none. A hidden tag outweighs a
    // shown one, so c stays hidden although it carries both.
    Note a({tag(1)}), b({tag(0)}), c({tag(1), tag(2)});
    EXPECT_TRUE(a.displayed());
    EXPECT_FALSE(b.displayed());
    EXPECT_FALSE(c.displayed());
}

TEST_F(NoteTest, LazyLogProducesOnlyWhenShownAndTemporalCanBeForbidden) {
    Note::setTags({}, {tag(0)});
    Note hidden({tag(0)});
    bool produced = false;
    hidden.lazyLog(
        [&] {
            produced = true;
            return lattix::util::Value("x");
        },
        {});
    EXPECT_FALSE(produced);

    logging::SourcePos pos{"T.cpp", 9, "", "t"};
    Note::temporal(lattix::util::Value("v"), pos);
    // A temporal note carries no tags and is printed even with a filter set.
    EXPECT_EQ(lines.back(), "d\tv<NoteStatic>  T.cpp:t(9)");
    Note::setAllowTemporal(false);
    EXPECT_THROW(Note::temporal(lattix::util::Value("v"), pos), logging::TolvaError);
    EXPECT_THROW(Note::valueDisplay_(lattix::util::Value("v"), pos), logging::TolvaError);
}

TEST(TolvaErrorTest, TextFormWrapsTheMessage) {
    EXPECT_EQ(logging::TolvaError("bad", {}).toString(), "[TolvaError bad]");
    EXPECT_EQ(logging::TolvaError("", {}).toString(), "[TolvaError ]");
}

TEST(SourcePosTest, MacroNamesFileClassMethodAndLine) {
    struct Probe {
        static logging::SourcePos where() { return LATTIX_POS; }
    };
    logging::SourcePos p = Probe::where();
    EXPECT_EQ(p.fileName, "NoteTest.cpp");
    EXPECT_EQ(p.methodName, "where");
    // Probe is local to the test, so its full name may include the enclosing scopes; only the
    // ending is compared.
    EXPECT_THAT(p.className, ::testing::EndsWith("Probe"));
    EXPECT_GT(p.lineNumber, 0);
}

}  // namespace
