/*
 * Checks the value layer: enum types described at run time, the general Value, dotted type names
 * and the macros that declare enums. An EnumType makes values by index or by name and throws on
 * input that does not fit its description. Values then carry index, name and parameters through
 * comparison and text forms.
 */
#include <gtest/gtest.h>

#include "lattix/util/EnumType.h"
#include "lattix/util/TypeName.h"

using lattix::util::EnumType;
using lattix::util::Value;
using lattix::util::ValueKind;

namespace {

struct Named {
    // typeName returns this constant as it stands, so the name does not depend on the C++
    // namespace of the struct.
    static constexpr const char* kQualifiedName = "sproutfall.Named";
};

const EnumType& status() {
    // An entry is either a bare name or a name with its parameter list. Its position is the index,
    // so Cleared is 2.
    static const EnumType t("sproutfall.mission.StageClearStatus",
                            {"None", "Unlocked", {"Cleared", {{"time", ValueKind::Int}}}});
    return t;
}
const EnumType& wrap() {
    static const EnumType t("tests.Wrap", {{"Of", {{"inner", ValueKind::Enum}, {"label", ValueKind::Text}}}});
    return t;
}

TEST(EnumValueTest, IndexNameTypeAndParameters) {
    auto cleared = status().value(2, {62});
    EXPECT_EQ(cleared.index(), 2);
    EXPECT_EQ(cleared.name(), "Cleared");
    EXPECT_EQ(cleared.typeName(), "sproutfall.mission.StageClearStatus");
    EXPECT_EQ(cleared.toString(), "Cleared(62)");
    // Nested values print recursively, with a comma and no space between parameters and no quotes
    // around text.
    EXPECT_EQ(wrap().value(0, {cleared, "a b"}).toString(), "Of(Cleared(62),a b)");
    EXPECT_EQ(status().valueOf("None").toString(), "None");
    // Cleared declares one parameter, so leaving it out throws instead of giving a value without a
    // time.
    EXPECT_THROW(status().value(2), std::invalid_argument);
    EXPECT_THROW(status().valueOf("Lost"), std::invalid_argument);
}

TEST(EnumValueTest, EqualityComparesParametersAndSwitchesCompareTheIndex) {
    struct Case {
        lattix::util::EnumValue a, b;
        // equal is the expected result of ==, same that of sameValue. Cleared(62) and Cleared(61)
        // share index 2 but differ in the parameter, so they are the same and not equal.
        bool equal, same;
    };
    const std::vector<Case> cases = {
        {status().value(2, {62}), status().value(2, {62}), true, true},
        {status().value(2, {62}), status().value(2, {61}), false, true},
        {status().value(0), status().value(1), false, false},
        {wrap().value(0, {status().value(2, {1}), "x"}), wrap().value(0, {status().value(2, {1}), "x"}), true, true},
        {wrap().value(0, {status().value(2, {1}), "x"}), wrap().value(0, {status().value(2, {2}), "x"}), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " vs " << c.b.toString();
        EXPECT_EQ(c.a.sameValue(c.b), c.same) << c.a.toString() << " vs " << c.b.toString();
    }
}

TEST(EnumValueTest, SecretParametersAreMaskedInTextForms) {
    // The last field marks code as secret. The mask has eight stars for a code of six characters,
    // so it does not reveal the length.
    static const EnumType login("tests.Login",
                                {{"Done", {{"code", ValueKind::Text, "", true}, {"user", ValueKind::Text}}}});
    auto done = login.value(0, {"AB12CD", "alice"});
    EXPECT_EQ(done.toString(), "Done(********,alice)");
    EXPECT_EQ(done.param(0).asText(), "AB12CD");  // the value itself keeps it
}

TEST(ValueTest, TextForms) {
    EXPECT_EQ(Value().toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(-3).toString(), "-3");
    EXPECT_EQ(Value(2.5).toString(), "2.5");
    // A whole number stored as floating point prints without a fraction, the same as the integer.
    EXPECT_EQ(Value(3.0).toString(), "3");
    EXPECT_EQ(Value::list({1, "a", Value()}).toString(), "[1,a,null]");
    // Numbers compare across integer and floating point, while text is not converted, so "3" and 3
    // differ.
    EXPECT_TRUE(Value(3) == Value(3.0));
    EXPECT_FALSE(Value("3") == Value(3));
}

TEST(TypeNameTest, FrameworkTypesCarryTheFrameworkPrefix) {
    // The leading lattix namespace becomes jp.tolva.lattix. Other names just have "::" replaced by
    // a dot.
    EXPECT_EQ(lattix::util::qualifiedNameFromCpp("lattix::reproduce::RecordLog"),
              "jp.tolva.lattix.reproduce.RecordLog");
    EXPECT_EQ(lattix::util::qualifiedNameFromCpp("sproutfall::save::SaveDataVersion3"),
              "sproutfall.save.SaveDataVersion3");
    EXPECT_EQ(lattix::util::typeName<Named>(), "sproutfall.Named");
}

}  // namespace

namespace {
struct Declared {
    // The trailing comma must not add a value: COUNT and the size of the type both stay at 3.
    LATTIX_ENUM(First, Second, Third, );
};
// Parameters are attached by value name, so Second gets n while First and Third stay without any.
LATTIX_ENUM_TYPE(Declared, "tests.Declared", {"Second", {{"n", ValueKind::Int}}});
}  // namespace

TEST(EnumDeclarationTest, IndicesAndNamesComeFromOneList) {
    EXPECT_EQ(Declared::COUNT, 3);
    ASSERT_EQ(Declared::type().size(), 3u);
    EXPECT_EQ(Declared::type().entry(Declared::Third).name, "Third");
    EXPECT_EQ(Declared::type().value(Declared::Second, {4}).toString(), "Second(4)");
    EXPECT_EQ(Declared::of(Declared::First).toString(), "First");
}

TEST(EnumDeclarationTest, ParametersForAnUnknownOrRepeatedValueAreRefused) {
    // C is not among the declared names, so its parameters have nothing to attach to.
    EXPECT_THROW(EnumType("tests.Bad", lattix::util::DeclaredNames("A, B"), {{"C", {{"n", ValueKind::Int}}}}),
                 std::logic_error);
    EXPECT_THROW(EnumType("tests.Bad", lattix::util::DeclaredNames("A, B"),
                          {{"A", {{"n", ValueKind::Int}}}, {"A", {{"m", ValueKind::Int}}}}),
                 std::logic_error);
    // An explicit number is refused, because the index of a value is its position in the list.
    EXPECT_THROW(EnumType("tests.Bad", lattix::util::DeclaredNames("A = 3, B"), {}), std::logic_error);
}
