/*
 * Exercises the handler lists apart from a running gear tree: order, repeated runs, nesting,
 * routing and duplicate keys. A GearDispatcher keeps handlers without arguments and runs them in
 * the order its add policy gives. A GearDispatcherRedTape maps the qualified name of an enum type
 * to one handler and passes the value on to it. The last test reaches both through a gear, which
 * keeps the two kinds under separate keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ProbeHolder.h"
#include "lattix/core/GearReleasePool.h"

using namespace lattix::core;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The parameter makes the routed value visible in the text form: value 0 with {7} prints as
// "Tap(7)".
const lattix::util::EnumType& inputA() {
    static const lattix::util::EnumType t("tests.InputA", {{"Tap", {{"x", lattix::util::ValueKind::Int}}}});
    return t;
}
const lattix::util::EnumType& inputB() {
    static const lattix::util::EnumType t("tests.InputB", {"Back"});
    return t;
}
// This type is left without a handler, so that a value of it takes the path for a miss.
const lattix::util::EnumType& inputC() {
    static const lattix::util::EnumType t("tests.InputC", {"Other"});
    return t;
}

// LATTIX_POS is taken here, so the lists made by this helper carry its position and not that of
// the calling test.
std::shared_ptr<GearDispatcher> list(AddBehavior b, bool once) {
    return std::make_shared<GearDispatcher>(b, once, LATTIX_POS);
}

TEST(HandlerListTest, PoliciesOrderHandlers) {
    // The same three adds run under both policies. With addHead each new handler goes before the
    // earlier ones: A, then BA, then CBA.
    for (auto [policy, expected] : {std::pair{AddBehaviorPreset::addTail, std::string("ABC")},
                                    std::pair{AddBehaviorPreset::addHead, std::string("CBA")}}) {
        std::string ran;
        auto d = list(policy, false);
        for (char c : std::string("ABC")) d->add([&ran, c] { ran += c; }, LATTIX_POS);
        d->execute();
        EXPECT_EQ(ran, expected);
    }
}

TEST(HandlerListTest, RunOnceAndLateAdditions) {
    int once = 0;
    auto single = list(AddBehaviorPreset::addTail, true);
    single->add([&] { ++once; }, LATTIX_POS);
    single->execute();
    // The second run of a run-once list neither throws nor calls the handler again.
    single->execute();
    EXPECT_EQ(once, 1);

    // A handler added to a repeating list during its run waits for the next run.
    std::vector<std::string> ran;
    auto repeating = list(AddBehaviorPreset::addTail, false);
    // Limits the test to one late handler; without the flag each run would add another.
    bool added = false;
    repeating->add(
        [&] {
            ran.push_back("first");
            if (!added) {
                added = true;
                repeating->add([&] { ran.push_back("late"); }, LATTIX_POS);
            }
        },
        LATTIX_POS);
    repeating->execute();
    repeating->execute();
    repeating->execute();
    // Run 1 gives "first", and runs 2 and 3 each give "first", "late", which makes five entries.
    EXPECT_THAT(ran, ElementsAre("first", "first", "late", "first", "late"));
}

TEST(HandlerListTest, AHandlerThatGrowsItsOwnRepeatingListKeepsItsCapture) {
    // The handler captures one pointer (stored inside the record); adding to its own list moves
    // the records, and the handler then reads its capture again. The sanitizer build catches a
    // call that runs on the moved-from storage.
    struct Counter {
        int runs = 0;
    } counter;
    auto repeating = list(AddBehaviorPreset::addTail, false);
    Counter* c = &counter;
    // A raw pointer, because a shared_ptr captured by a handler in this list would make the list
    // own itself.
    GearDispatcher* self = repeating.get();
    repeating->add(
        [c, self] {
            for (int i = 0; i < 64; ++i) self->add([] {}, LATTIX_POS);
            c->runs += 1;
        },
        LATTIX_POS);
    repeating->execute();
    repeating->execute();
    EXPECT_EQ(counter.runs, 2);
    // 1 handler at the start plus 64 from each of the two runs. The additions count as soon as the
    // run is over, and the empty handlers add nothing themselves.
    EXPECT_EQ(repeating->size(), 129u);
}

TEST(HandlerListTest, NestedRunOfTheSameListFailsButOtherListsRun) {
    auto outer = list(AddBehaviorPreset::addTail, false);
    auto other = list(AddBehaviorPreset::addTail, false);
    bool otherRan = false;
    std::string message;
    other->add([&] { otherRan = true; }, LATTIX_POS);
    outer->add(
        [&] {
            other->execute();
            // Caught inside the handler, so the outer run can finish. The lock belongs to one
            // list, which is why running the other list just before succeeds.
            try {
                outer->execute();
            } catch (const logging::TolvaError& e) {
                message = e.message();
            }
        },
        LATTIX_POS);
    outer->execute();
    EXPECT_TRUE(otherRan);
    EXPECT_EQ(message, "実行関数が入れ子になっています");
    // The lock is released after the run, also after a handler threw.
    auto throwing = list(AddBehaviorPreset::addTail, false);
    throwing->add([] { throw std::runtime_error("boom"); }, LATTIX_POS);
    EXPECT_THROW(throwing->execute(), std::runtime_error);
    // The list repeats and keeps its handler after the throw, so this second run reaches "boom"
    // again.
    EXPECT_THROW(throwing->execute(), std::runtime_error);
}

TEST(HandlerListTest, RedTapeRoutesByInputTypeAndReportsMisses) {
    auto tape = std::make_shared<GearDispatcherRedTape>(LATTIX_POS);
    std::vector<std::string> got;
    // The key is the name of the type, not of a value, so one handler serves the values of the
    // whole type.
    tape->setFromName(
        inputA().qualifiedName(), [&](const lattix::util::EnumValue& v) { got.push_back("A:" + v.toString()); },
        LATTIX_POS);
    tape->setFromName(
        inputB().qualifiedName(), [&](const lattix::util::EnumValue& v) { got.push_back("B:" + v.toString()); },
        LATTIX_POS);
    tape->execute(inputA().value(0, {7}), LATTIX_POS);
    tape->execute(inputB().value(0), LATTIX_POS);
    EXPECT_THAT(got, ElementsAre("A:Tap(7)", "B:Back"));

    try {
        // A miss throws instead of being ignored, and the message lists the registered types with
        // their handlers.
        tape->execute(inputC().value(0), LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_THAT(e.message(), ::testing::StartsWith("対応していないEnumが呼び出されました command=Other roleMap={"));
        EXPECT_THAT(e.message(), HasSubstr("tests.InputA=[Handler "));
        EXPECT_THAT(e.message(), HasSubstr("tests.InputB=[Handler "));
        EXPECT_THAT(e.message(), HasSubstr(" dispatcherPos={ fileName : HandlerListTest.cpp"));
        EXPECT_EQ(e.pos().fileName, "HandlerListTest.cpp");  // the caller's position
    }
    try {
        // A type name that already has a handler is refused with an error; the new handler does
        // not silently replace the old one.
        tape->setFromName(
            inputA().qualifiedName(), [](const lattix::util::EnumValue&) {}, LATTIX_POS);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("既に設定されている担当Enumです tests.InputA, {"));
    }
}

TEST(HandlerListTest, KeyedListsAreUniquePerMapNotAcrossMaps) {
    auto trace = fakes::makeTrace();
    auto holder = fakes::probe("H", trace);
    auto key = inputB().value(0);
    holder->gear.dispatcher(AddBehaviorPreset::addTail, false, key, LATTIX_POS);
    try {
        // The flexible variant shares its keys with dispatcher(), so the same key is a duplicate
        // here.
        holder->gear.dispatcherFlexible(AddBehaviorPreset::addTail, false, key, LATTIX_POS);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dispatcherが２重登録されました。Back");
    }
    // Red tape lists have a key map of their own, so "Back" is still free there and becomes a
    // duplicate at the second call.
    EXPECT_NO_THROW(holder->gear.dispatcherRedTape(key, LATTIX_POS));
    try {
        holder->gear.dispatcherRedTape(key, LATTIX_POS);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "RedTapeDispatcherが２重登録されました。Back");
    }
}

}  // namespace
