// The golden texts of the stored format: exact writes and exact round trips.
#include <gtest/gtest.h>

#include <cstring>

#include "fakes/SerialTestTypes.h"

using namespace lattix::util::serial;

using namespace serialtest;

TEST(SerialGolden, ScalarsAndPlacementList) {
    // The a opens the list, one f stands for each false, and the h closes it.
    EXPECT_EQ(SerialText::writeAs(std::vector<bool>{false, false, false, false}), "affffh");
    EXPECT_EQ(SerialText::write(Value(int32_t(-1))), "i-1");
    // Zero has a tag of its own and is not written as i0. Reading it back must still give an
    // integer, which the last check here covers.
    EXPECT_EQ(SerialText::write(Value(int32_t(0))), "z");
    TypeRegistry reg;
    // An empty registry is enough, because plain values and lists of them carry no class names.
    EXPECT_EQ(SerialText::readAs<std::vector<bool>>("affffh", reg), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(SerialText::read("i-1", reg), Value(int32_t(-1)));
    EXPECT_TRUE(SerialText::read("z", reg).isInt());
}

TEST(SerialGolden, ChallengeListDateArray) {
    // The first record spells out its names, which get the numbers 0 for the class, 1 for
    // conditionFlag, 2 for payFlag and 3 for googlePlayResult. The second record is then
    // cR0R1fR2fR3fg.
    const std::string golden =
        "acy49:sproutfall.scene.challenge.date.ChallengeListDatey13:conditionFlagty7:payFlagfy16:"
        "googlePlayResultfgcR0R1fR2fR3fgh";
    auto first = std::make_shared<ChallengeListDate>();
    auto second = std::make_shared<ChallengeListDate>();
    second->conditionFlag = false;
    std::vector<std::shared_ptr<ChallengeListDate>> list{first, second};
    EXPECT_EQ(SerialText::writeAs(list), golden);

    TypeRegistry reg;
    reg.add<ChallengeListDate>();
    auto back = SerialText::readAs<std::vector<std::shared_ptr<ChallengeListDate>>>(golden, reg);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0]->conditionFlag);
    EXPECT_FALSE(back[1]->conditionFlag);
    EXPECT_EQ(SerialText::writeAs(back), golden);
    // Reading without a declared type must also keep the class and the order of the fields, or the
    // text would differ here.
    EXPECT_EQ(SerialText::write(SerialText::read(golden, reg)), golden);
}

TEST(SerialGolden, StageClearStatus) {
    // After the enumeration and the value name, :1 gives the number of parameters, and i62 is that
    // one parameter.
    const std::string golden = "wy35:sproutfall.mission.StageClearStatusy7:Cleared:1i62";
    EXPECT_EQ(SerialText::write(Value(stageClearStatus().valueOf("Cleared", {Value(int32_t(62))}))), golden);
    TypeRegistry reg;
    reg.addEnum(stageClearStatus());
    Value back = SerialText::read(golden, reg);
    ASSERT_TRUE(back.isEnum());
    EXPECT_EQ(back.asEnum(), stageClearStatus().valueOf("Cleared", {Value(int32_t(62))}));
    EXPECT_EQ(SerialText::write(back), golden);
}

TEST(SerialGolden, RepeatedTextsBecomeReferencesButObjectsAreWrittenInFull) {
    // Two records with the same status: names are references, the values are written twice.
    std::vector<std::shared_ptr<StageRecord>> list{stageRecord(1, 62), stageRecord(1, 62)};
    // The texts number from StageRecord at 0 to bestTime at 7. The second record uses R0 to R7 for
    // them but repeats its values, such as i62, although both records are equal.
    std::string text = SerialText::writeAs(list);
    EXPECT_EQ(text,
              "acy30:sproutfall.mission.StageRecordy9:stageTypewy40:sproutfall.scene.stageSelect.SelectStage"
              "y11:Stage1Scene:0y6:statuswy35:sproutfall.mission.StageClearStatusy7:Cleared:1i62y8:bestTimei62g"
              "cR0R1wR2R3:0R4wR5R6:1i62R7i62gh");
    // A text value equal to a field name refers to it too.
    EXPECT_EQ(SerialText::write(Value::list({Value("status"), Value("status")})), "ay6:statusR0h");
}

TEST(SerialGolden, NullRunsInLists) {
    ValueList items;
    // Items 2 to 5 are null, a run of four, so they are written as u4 between i1 and i6.
    for (int i = 0; i < 10; ++i) items.push_back(i >= 2 && i <= 5 ? Value() : Value(int32_t(i)));
    EXPECT_EQ(SerialText::write(Value::list(items)), "azi1u4i6i7i8i9h");
    TypeRegistry reg;
    EXPECT_EQ(SerialText::read("azi1u4i6i7i8i9h", reg), Value::list(items));
    // A null standing alone is written as n, so u is kept for runs of two or more.
    EXPECT_EQ(SerialText::write(Value::list({Value(), Value(true), Value()})), "antnh");
    std::vector<std::shared_ptr<StageRecord>> slots(3);
    EXPECT_EQ(SerialText::writeAs(slots), "au3h");
    // StageRecord has not been added to this registry. That does no harm here, since a null item
    // names no class to look up.
    EXPECT_EQ(SerialText::readAs<std::vector<std::shared_ptr<StageRecord>>>("au3h", reg).size(), 3u);
}

TEST(SerialGolden, TextEncoding) {
    // One Japanese character is three UTF-8 bytes, each written %XX.
    EXPECT_EQ(SerialText::write(Value("再")), "y9:%E5%86%8D");
    EXPECT_EQ(SerialText::write(Value("")), "y0:");
    TypeRegistry reg;
    // The samples cover Japanese text, characters the format itself uses such as % and :,
    // punctuation, a line break, and a character of four UTF-8 bytes.
    for (std::string s : {"再現の開始", "100% : a+b", "-_.!~*'()", "a b\n\"", "🌱"}) {
        std::string text = SerialText::write(Value(s));
        EXPECT_EQ(SerialText::read(text, reg).asText(), s) << text;
    }
    // The length counts characters after encoding. The ten characters of the input include five
    // that take three each, which gives 5 + 15 = 20.
    EXPECT_EQ(SerialText::write(Value("100% : a+b")), "y20:100%25%20%3A%20a%2Bb");
}

TEST(SerialGolden, RealsRoundTripShortestAndWhole) {
    TypeRegistry reg;
    // The set includes the smallest positive double, 5e-324, and the largest finite one, where a
    // short decimal form is easiest to get wrong.
    for (double d : {0.1, 1.0 / 3, -2.5, 1e21, 5e-324, 1.7976931348623157e308, -0.0, 3.0}) {
        std::string text = SerialText::write(Value(d));
        double back = SerialText::read(text, reg).asReal();
        // Compares bytes because -0.0 == 0.0 is true, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << text;
    }
    EXPECT_EQ(SerialText::write(Value(0.1)), "d0.1");
    // The text has no decimal point, and the d tag alone keeps it a real when it is read back.
    EXPECT_EQ(SerialText::write(Value(3.0)), "d3");
    // A real field takes the integer forms too.
    reg.add<Sample>();
    // The i7 is an integer in the text and becomes 7.0 because rate is declared as a real.
    EXPECT_EQ(SerialText::readRecord<Sample>("cy22:sproutfall.test.Sampley4:ratei7g", reg)->rate, 7.0);
}
