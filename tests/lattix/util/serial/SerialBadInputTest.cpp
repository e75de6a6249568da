// Bad serialized text fails with a clear error and gives nothing back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fakes/SerialTestTypes.h"

using namespace lattix::util::serial;
using namespace serialtest;

namespace {

// The message is looked for inside the error's text, so it needs to hold just the words that tell
// this failure from the others.
struct BadCase {
    const char* what;
    std::string text;
    const char* message;  // a part of the error's text
};

// The texts from here to kStage are beginnings that the cases complete. A w opens an enumeration
// value and a c opens a record, followed by the length and the name. The number must equal the
// name's length, here 35, or the reader fails earlier than the case intends.
const std::string kStatus = "wy35:sproutfall.mission.StageClearStatus";
const std::string kChallenge = "cy49:sproutfall.scene.challenge.date.ChallengeListDate";
const std::string kSample = "cy22:sproutfall.test.Sample";
// Goes on past the class name to the field root, so what is added next is the map's top node.
const std::string kMap = "cy28:jp.tolva.lattix.util.EnumMapy4:root";
const std::string kNode = "cy32:jp.tolva.lattix.util.EnumMapNode";
const std::string kStage = "wy40:sproutfall.scene.stageSelect.SelectStage";

// Gives lists inside one another with the innermost empty: nested(3) is aaahhh.
std::string nested(int depth) { return std::string(size_t(depth), 'a') + std::string(size_t(depth), 'h'); }

}  // namespace

// Reads each text with a full registry and expects a SerialError that names the problem and where
// it is.
TEST(SerialBadInput, EveryMalformedTextFailsClearly) {
    // An R number counts the y texts from 0 in the order they appear, prefixes included. In the
    // enumeration-map case they are Sample 0, stages 1, EnumMap 2, root 3, EnumMapNode 4, key 5,
    // SelectStage 6, Stage1Scene 7 and left 8. So cR4R5wR6R7:0g is a second node with the same key
    // Stage1Scene, and the three g after it close the outer node, the map and the sample. A text
    // added to or removed from a prefix shifts these numbers.
    const std::vector<BadCase> cases = {
        {"unknown tag", "x", "unknown tag 'x'"},
        {"unknown tag inside a list", "az#h", "unknown tag '#'"},
        {"missing ':' after a length", "y3abc", "expected ':' after a text's length"},
        {"missing ':' after a value name", kStatus + "y4:None0", "expected ':' after a value name"},
        {"length past the end", "y10:abc", "runs past the end"},
        {"huge length", "y2000000000:", "runs past the end"},
        {"length above 31 bits", "y99999999999:", "above 2147483647"},
        {"reference out of range", "ay1:aR1h", "R1 points past the 1 texts"},
        {"reference with no texts", "R0", "R0 points past the 0 texts"},
        {"truncated list", "azi1", "ends early"},
        {"truncated text", "y3:ab", "runs past the end"},
        {"truncated record", kChallenge + "y7:payFlag", "ends early"},
        {"empty text", "", "ends early"},
        {"characters after the value", "zz", "characters after the value"},
        {"truncated % escape", "y2:%4", "cut off"},
        {"bad % escape", "y3:%G1", "two hexadecimal digits"},
        {"invalid UTF-8 byte", "y3:%FF", "not valid UTF-8"},
        {"invalid UTF-8 sequence", "y6:%C3%28", "not valid UTF-8"},
        {"UTF-8 surrogate", "y9:%ED%A0%80", "not valid UTF-8"},
        {"raw invalid UTF-8", "y1:\xC3", "not valid UTF-8"},
        {"integer above 32 bits", "i2147483648", "outside 32 bits"},
        {"integer below 32 bits", "i-2147483649", "outside 32 bits"},
        {"integer without digits", "i-x", "without digits"},
        {"real that does not parse whole", "d1e", "does not parse whole"},
        {"real with two points", "d1.2.3", "does not parse whole"},
        {"real out of range", "d1e999", "does not parse whole"},
        {"real without digits", "dx", "without digits"},
        {"unknown class", "cy7:Unknowng", "unknown class Unknown"},
        {"unknown enumeration", "wy7:Unknowny1:A:0", "unknown enumeration Unknown"},
        {"unknown value name", kStatus + "y4:Nope:0", "has no value named Nope"},
        {"too few parameters", kStatus + "y7:Cleared:0", "takes 1 parameters, not 0"},
        {"too many parameters", kStatus + "y4:None:1z", "takes 0 parameters, not 1"},
        {"parameter of the wrong type", kStatus + "y7:Cleared:1y1:x", "must be an integer"},
        {"field the class lacks", kChallenge + "y3:footh", "has no field foo"},
        {"field of the wrong type", kChallenge + "y7:payFlagi1g", "in field payFlag of sproutfall.scene.challenge"},
        {"text for an integer field", kSample + "y7:versiony1:3g", "expected an integer, found a text"},
        {"null for a list field", kSample + "y6:countsng", "expected a list, found null"},
        {"record of another class", kSample + "y7:current" + kChallenge + "g",
         "expected a record of class sproutfall.mission.StageRecord"},
        {"value of another enumeration", "cy30:sproutfall.mission.StageRecordy6:status" + kStage + "y11:Stage1Scene:0g",
         "expected a value of sproutfall.mission.StageClearStatus"},
        {"field given twice", kChallenge + "y7:payFlagtR1fg", "given twice"},
        {"null run outside a list", "u3", "outside a list"},
        {"null run in a list of integers", kSample + "y6:countsau2hg", "items cannot be null"},
        {"null run too large for the text", "au2000000000h", "far more data"},
        {"duplicate text-map keys", "by1:azR0zh", "key \"a\" is given twice"},
        {"duplicate anonymous-record fields", "oy1:azR0zg", "field \"a\" is given twice"},
        {"duplicate typed text-map keys", kSample + "y6:byNameby1:azR2zhg", "key \"a\" twice"},
        {"duplicate enumeration-map keys",
         kSample + "y6:stages" + kMap + kNode + "y3:key" + kStage + "y11:Stage1Scene:0y4:left" + "cR4R5wR6R7:0g" +
             "ggg",
         "key Stage1Scene twice"},
        {"map node without a key", kSample + "y6:stages" + kMap + kNode + "ggg", "without a key"},
        {"map read as a plain value", kMap + "ng", "only be read into a field declared as one"},
        {"nesting deeper than the cap", nested(Reader::kMaxDepth + 1), "nest deeper than 200"},
    };
    TypeRegistry reg;
    // The classes and enumerations used in the cases have to be known, or many texts would fail as
    // an unknown name before reaching their own fault.
    registerAll(reg);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Value v = SerialText::read(c.text, reg);
            // Shows the value that was read, which tells how the reader understood a text it
            // should have refused.
            ADD_FAILURE() << "read succeeded: " << v.toString();
        } catch (const SerialError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The error must also say where in the text it happened. kNoOffset is the value that
            // stands for no place.
            EXPECT_NE(e.offset(), SerialError::kNoOffset);
        }
    }
    // Just inside the limits.
    EXPECT_EQ(SerialText::read("i-2147483648", reg).asInt(), std::numeric_limits<int32_t>::min());
    // Exactly kMaxDepth lists are accepted, while the last case in the table has one more and
    // fails. The size is 1 because the outer list holds just the next list.
    EXPECT_EQ(SerialText::read(nested(Reader::kMaxDepth), reg).asList()->size(), 1u);
}

TEST(SerialBadInput, TypedReadsCheckTheTopValue) {
    TypeRegistry reg;
    registerAll(reg);
    // A null may stand where a record field is read, but not as the record asked for at the top.
    EXPECT_THROW(SerialText::readRecord<StageRecord>("n", reg), SerialError);
    // This record is complete and its class is known, so the refusal comes from its being another
    // class than the one asked for.
    EXPECT_THROW(SerialText::readRecord<StageRecord>(kChallenge + "g", reg), SerialError);
    // The z in second place is the integer 0. It is not taken as false, so the items are checked
    // as well as the list.
    EXPECT_THROW(SerialText::readAs<std::vector<bool>>("afzh", reg), SerialError);
}

TEST(SerialBadInput, WritingWhatCannotBeReadBackFails) {
    // The format has no form for these three values, so the writer refuses them at once and no
    // text is made that the reader would reject later.
    for (double d : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(SerialText::write(Value(d)), SerialError);
    auto s = std::make_shared<Sample>();
    // The same check has to work for a real inside a record's field, not just for a value at the
    // top.
    s->rate = std::nan("");
    EXPECT_THROW(SerialText::write(*s), SerialError);
    // The byte FF does not occur in valid UTF-8. The reader refuses it as well, so a text holding
    // it could be stored but not loaded.
    EXPECT_THROW(SerialText::write(Value(std::string("\xFF"))), SerialError);
    // An undeclared subclass would be written under its base's name and lose its own fields.
    struct Undeclared : StageRecord {};
    // The object's real type differs from the class that was declared for writing, and the writer
    // has to notice this even though Undeclared adds no fields here.
    EXPECT_THROW(SerialText::write(Undeclared()), SerialError);
    // A record that holds itself.
    auto loop = std::make_shared<Sample>();
    loop->extra = Value(loop);
    // Records are written in full wherever they appear, with no reference back to an earlier one,
    // so a record inside itself has to be refused or the writing would not end.
    EXPECT_THROW(SerialText::write(*loop), SerialError);
    // Breaks the cycle of shared pointers. Without this the record would keep itself alive and
    // leak.
    loop->extra = Value();
}
