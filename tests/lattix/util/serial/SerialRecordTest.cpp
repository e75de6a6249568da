// Records through the registry: every field kind, stored bases, empty fields and the
// enumeration-keyed map's stored tree.
#include <gtest/gtest.h>

#include "fakes/SerialTestTypes.h"

using namespace lattix::util::serial;
using namespace serialtest;

namespace {

// Each value is picked so that a lost or misplaced field shows: two null slots sit between two
// filled ones, the counts include zero and a negative number, the name is not ASCII, and the
// dynamic list holds an enumeration value, a float and a null.
std::shared_ptr<Sample> fullSample() {
    auto s = std::make_shared<Sample>();
    s->version = 3;
    s->flag = false;
    s->rate = 0.25;
    s->name = "ぱ";
    s->userId = "U1";
    s->counts = {0, -1, 7};
    s->slots = {stageRecord(2, 40), nullptr, nullptr, stageRecord(3, 41)};
    s->byName = {{"b", 2}, {"a", 1}};
    // Keys go in out of index order, so the map has to sort them itself. Stage 7 gets 30 + 7 = 37,
    // the time looked up after the round trip.
    for (int i : {5, 1, 7, 0, 3}) s->stages.set(stage(i), stageRecord(i, 30 + i));
    s->extra = Value::list({Value(stageClearStatus().valueOf("Unlocked")), Value(2.5), Value()});
    s->current = stageRecord(4, 9);
    return s;
}

}  // namespace

TEST(SerialRecord, EveryFieldKindRoundTrips) {
    TypeRegistry reg;
    registerAll(reg);
    auto s = fullSample();
    std::string text = SerialText::write(*s);
    auto back = SerialText::readRecord<Sample>(text, reg);
    EXPECT_EQ(back->version, 3);
    EXPECT_FALSE(back->flag);
    EXPECT_EQ(back->name, "ぱ");
    EXPECT_EQ(back->userId, std::optional<std::string>("U1"));
    EXPECT_EQ(back->counts, s->counts);
    ASSERT_EQ(back->slots.size(), 4u);
    EXPECT_EQ(back->slots[1], nullptr);
    EXPECT_EQ(back->slots[3]->bestTime, 41);
    EXPECT_EQ(back->byName, s->byName);
    ASSERT_EQ(back->stages.size(), 5u);
    EXPECT_EQ(back->stages.at(stage(7))->bestTime, 37);
    EXPECT_EQ(back->extra, s->extra);
    EXPECT_EQ(*back->current->status, stageClearStatus().valueOf("Cleared", {Value(int32_t(9))}));
    // The rate has no check of its own above. Writing the record again and comparing the whole
    // text covers it, along with the order of fields and entries.
    EXPECT_EQ(SerialText::write(*back), text);
    // The same record read as a dynamic value writes the same text.
    EXPECT_EQ(SerialText::write(SerialText::read(text, reg)), text);
}

TEST(SerialRecord, MissingFieldsAreEmptyNotConstructorDefaults) {
    TypeRegistry reg;
    registerAll(reg);
    // The object closes right after its 22-character class name, so no field is stored and each
    // must come back as zero, false, empty or null.
    auto s = SerialText::readRecord<Sample>("cy22:sproutfall.test.Sampleg", reg);
    EXPECT_EQ(s->version, 0);
    EXPECT_FALSE(s->flag);
    EXPECT_EQ(s->rate, 0.0);
    EXPECT_EQ(s->name, "");
    EXPECT_FALSE(s->userId);
    EXPECT_TRUE(s->stages.empty());
    EXPECT_TRUE(s->extra.isNull());
    auto c = SerialText::readRecord<ChallengeListDate>(
        "cy49:sproutfall.scene.challenge.date.ChallengeListDatey7:payFlagtg", reg);
    EXPECT_FALSE(c->conditionFlag);
    EXPECT_TRUE(c->payFlag);
}

TEST(SerialRecord, EnumMapTreeShapeAndNodeFieldOrder) {
    EnumMap<int32_t> empty;
    EXPECT_EQ(SerialText::writeAs(empty), "cy28:jp.tolva.lattix.util.EnumMapy4:rootng");
    EnumMap<int32_t> three;
    // Setting 2, then 0, then 1 puts 1 to the right of 0 and left of 2, which needs a double
    // rotation. Stage 1 (value 10) ends as the root with height 2, over two leaves of height 1.
    for (int i : {2, 0, 1}) three.set(stage(i), i * 10);
    // Fields come in the order value, right, left, key, _height. A string is spelled out once and
    // then cited by its position from 0, so R2 is the node class and R3 is "value"; z is the
    // number 0.
    EXPECT_EQ(SerialText::writeAs(three),
              "cy28:jp.tolva.lattix.util.EnumMapy4:root"
              "cy32:jp.tolva.lattix.util.EnumMapNodey5:valuei10y5:right"
              "cR2R3i20R4ny4:leftny3:keywy40:sproutfall.scene.stageSelect.SelectStagey11:Stage2Scene:0y7:_heighti1g"
              "R5cR2R3zR4nR5nR6wR7y13:TutorialScene:0R9i1g"
              "R6wR7y11:Stage1Scene:0R9i2gg");
    // Heights obey the balance rule for every size.
    for (int n = 0; n <= 8; ++n) {
        EnumMap<int32_t> m;
        for (int i = 0; i < n; ++i) m.set(stage(i), i);
        TypeRegistry reg;
        reg.addEnum(selectStage());
        // An empty map's text names no enumeration, so the hint supplies the key type.
        auto back = SerialText::readAs<EnumMap<int32_t>>(SerialText::writeAs(m), reg, FieldHint{&selectStage()});
        EXPECT_EQ(back, m) << n;
    }
}

// A search for stage 0 from the root would turn left and meet Stage5, so the lookups succeed only
// if the reader gathers every stored node instead of trusting the stored links.
TEST(SerialRecord, StoredTreeOutOfIndexOrderStillYieldsEveryEntry) {
    // Stage5 left of Stage1 and TutorialScene right of it: not a search tree by today's indexes.
    const std::string text =
        "cy28:jp.tolva.lattix.util.EnumMapy4:root"
        "cy32:jp.tolva.lattix.util.EnumMapNodey3:keywy40:sproutfall.scene.stageSelect.SelectStagey11:Stage1Scene:0"
        "y4:leftcR2y7:_heighti1R3wR4y11:Stage5Scene:0y5:valuei5g"
        "y5:rightcR2R9zR3wR4y13:TutorialScene:0g"
        "R7i2R9i1g"
        "g";
    // The nodes also list their fields in differing orders and leave some out, the right one even
    // its height, so fields must be matched by name.
    TypeRegistry reg;
    reg.addEnum(selectStage());
    auto m = SerialText::readAs<EnumMap<int32_t>>(text, reg);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m.at(stage(5)), 5);
    EXPECT_EQ(m.at(stage(0)), 0);
    EXPECT_EQ(m.at(stage(1)), 1);
}
