// The golden texts of the stored format: exact writes and exact round trips.
#include <gtest/gtest.h>

#include "lattix/util/serial/SerialText.h"

using namespace lattix::util;
using namespace lattix::util::serial;

namespace {

class ChallengeListDate : public Record {
    LATTIX_RECORD(ChallengeListDate)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.challenge.date.ChallengeListDate";
    bool conditionFlag = true;  // constructor defaults must not survive a read
    bool payFlag = false;
    bool googlePlayResult = false;
};
LATTIX_RECORD_TABLE(ChallengeListDate, Record,
                    F::field("conditionFlag", &ChallengeListDate::conditionFlag),
                    F::field("payFlag", &ChallengeListDate::payFlag),
                    F::field("googlePlayResult", &ChallengeListDate::googlePlayResult))

const EnumType& stageClearStatus() {
    static const EnumType t("sproutfall.mission.StageClearStatus",
                            {"None", "Unlocked", {"Cleared", {{"time", ValueKind::Int}}}});
    return t;
}

}  // namespace

TEST(SerialGolden, ScalarsAndPlacementList) {
    EXPECT_EQ(SerialText::writeAs(std::vector<bool>{false, false, false, false}), "affffh");
    EXPECT_EQ(SerialText::write(Value(int32_t(-1))), "i-1");
    EXPECT_EQ(SerialText::write(Value(int32_t(0))), "z");
    TypeRegistry reg;
    EXPECT_EQ(SerialText::readAs<std::vector<bool>>("affffh", reg), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(SerialText::read("i-1", reg), Value(int32_t(-1)));
    EXPECT_TRUE(SerialText::read("z", reg).isInt());
}

TEST(SerialGolden, ChallengeListDateArray) {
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
    EXPECT_EQ(SerialText::write(SerialText::read(golden, reg)), golden);
}

TEST(SerialGolden, StageClearStatus) {
    const std::string golden = "wy35:sproutfall.mission.StageClearStatusy7:Cleared:1i62";
    EXPECT_EQ(SerialText::write(Value(stageClearStatus().valueOf("Cleared", {Value(int32_t(62))}))), golden);
    TypeRegistry reg;
    reg.addEnum(stageClearStatus());
    Value back = SerialText::read(golden, reg);
    ASSERT_TRUE(back.isEnum());
    EXPECT_EQ(back.asEnum(), stageClearStatus().valueOf("Cleared", {Value(int32_t(62))}));
    EXPECT_EQ(SerialText::write(back), golden);
}
