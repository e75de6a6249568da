// Reading --script files: the events and their frames, and a clear error with the line number for
// every kind of bad line.
#include <gtest/gtest.h>

#include "platform/runtime/ScriptedInput.h"

using platform::runtime::ScriptedInput;
using Kind = platform::runtime::ScriptEvent::Kind;

TEST(ScriptedInput, ReadsEventsAndHandsThemOutByFrame) {
    auto script =
        ScriptedInput::parse("# a tap\n\n0 down 240 600\r\n0 up 240.5 600\n3 move -5 1e2\n3 key back\n", "tap.txt");
    ASSERT_EQ(script.events().size(), 4u);
    EXPECT_EQ(script.events()[1].x, 240.5);
    EXPECT_EQ(script.events()[2].y, 100);
    EXPECT_EQ(script.events()[3].kind, Kind::Back);
    EXPECT_EQ(script.events()[3].line, 6);
    EXPECT_EQ(script.take(0).size(), 2u);
    EXPECT_TRUE(script.take(0).empty());  // handed out once
    EXPECT_TRUE(script.take(2).empty());
    // Both events name frame 3 and are still waiting; asking for frame 5 hands out everything up
    // to it.
    EXPECT_EQ(script.take(5).size(), 2u);  // late frames take what is due
    EXPECT_TRUE(script.finished());
}

TEST(ScriptedInput, BadLinesNameTheirFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"x down 1 2", "FRAME must be a whole number"},
        {"-1 down 1 2", "FRAME must be a whole number"},
        {"4", "an event is missing"},
        {"4 tap 1 2", "unknown event \"tap\""},
        {"4 down 1", "needs X and Y"},
        {"4 down 1 2 3", "needs X and Y"},
        {"4 up one 2", "X and Y must be numbers"},
        {"4 move 1 nan", "X and Y must be numbers"},
        {"4 key home", "the only key is back"},
        {"1 up 1 2", "FRAME goes back from 2"},
    };
    for (const auto& c : cases) {
        try {
            ScriptedInput::parse(std::string("2 down 0 0\n") + c.line + "\n", "play.txt");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // rfind from position 0 can match only at the start, so this checks the prefix.
            EXPECT_EQ(what.rfind("play.txt:2: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
