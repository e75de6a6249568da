/*
 * Checks a switcher that holds one state at a time and replaces it through changeState. A switch
 * disposes the old state, starts the new one and reports it to the assignment handlers and as a
 * note. A lock refuses a nested switch during the new state's Diffusible phase and is free again
 * by its Run. State objects write their phases to a shared trace, and the fixture starts the
 * switcher before each test, so changeState works on a running gear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/core/state/StateSwitcherGear.h"
#include "logging/Note.h"

using namespace lattix::core;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

class State : public StateGearHolderImpl {
public:
    State(std::string name, Trace trace) : name_(std::move(name)), trace_(std::move(trace)) {
        // The handlers are registered by hand below, so wiring from metadata tables is switched
        // off.
        gear.disableAutoInitialize();
        gear.diffusibleHandlerList().add(ToolHandler([this](GearDiffuseTool& t) {
                                             trace_->push_back(name_ + " Diffusible");
                                             // The hooks are set after construction, so they are
                                             // looked up when the handler runs and may be empty.
                                             if (onDiffusible) onDiffusible(t);
                                         }),
                                         LATTIX_POS);
        gear.runHandlerList().add(
            [this] {
                // Written before the hook is called, so "Run" comes before the lines of a switch
                // that the hook starts.
                trace_->push_back(name_ + " Run");
                if (onRun) onRun();
            },
            LATTIX_POS);
        gear.bubbleHandlerList().add([this] { trace_->push_back(name_ + " Bubble"); }, LATTIX_POS);
        gear.disposeTask([this] { trace_->push_back(name_ + " Dispose"); }, LATTIX_POS);
    }
    std::string toString() const override { return name_; }
    std::function<void(GearDiffuseTool&)> onDiffusible;
    std::function<void()> onRun;

private:
    std::string name_;
    Trace trace_;
};

class Switcher : public StateSwitcherGearHolderImpl {
public:
    std::string toString() const override { return "Switcher"; }
};

class StateSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Note keeps its display functions globally. They are reset here and again in TearDown,
        // because the function installed next captures this fixture.
        logging::Note::resetForTest();
        logging::Note::setDisplayFunction(
            [this](const lattix::util::Value& m, const logging::SourcePos&) { notes.push_back(m.toString()); },
            [](const lattix::util::Value&, const logging::SourcePos&) {});
        switcher->gear.initializeTop(nullptr);
        // Drops notes written while the switcher started, so the tests see only their own.
        notes.clear();
    }
    void TearDown() override {
        GearReleasePool::drain();
        logging::Note::resetForTest();
    }
    std::shared_ptr<State> state(const std::string& name) { return std::make_shared<State>(name, trace); }

    Trace trace = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> notes;
    std::shared_ptr<Switcher> switcher = std::make_shared<Switcher>();
};

TEST_F(StateSwitcherTest, FirstAndSecondSwitch) {
    std::vector<std::string> assigned;
    // Both handlers are called for one switch, in the order in which they were added.
    switcher->stateSwitcherGear.addStateAssignmentHandler(
        [&](const StateHolderPtr& s) { assigned.push_back("A " + s->toString()); });
    switcher->stateSwitcherGear.addStateAssignmentHandler(
        [&](const StateHolderPtr& s) { assigned.push_back("B " + s->toString()); });
    auto one = state("One");
    switcher->changeState(one, LATTIX_POS);
    EXPECT_EQ(switcher->state, one);
    EXPECT_THAT(*trace, ElementsAre("One Diffusible", "One Run", "One Bubble"));
    EXPECT_THAT(assigned, ElementsAre("A One", "B One"));
    EXPECT_THAT(notes.back(), HasSubstr("[Note]ChangeState state=One (from Switcher) <GearSystem, StateChange>"));

    trace->clear();
    // The test keeps no pointer to this state. The trace shows the old state disposed before the
    // new one reaches Diffusible.
    switcher->changeState(state("Two"), LATTIX_POS);
    EXPECT_THAT(*trace, ElementsAre("One Dispose", "Two Diffusible", "Two Run", "Two Bubble"));
    EXPECT_EQ(one->gear.phase(), GearPhase::Dispose);
}

TEST_F(StateSwitcherTest, SwitchFromInsideASwitchFailsButTheLockIsFreeForTheRunList) {
    auto first = state("First");
    std::string message;
    first->onDiffusible = [&](GearDiffuseTool&) {
        try {
            // Runs while the outer switch holds the lock. The refusal comes before the nested
            // state starts, so no "Nested" line appears in the trace.
            switcher->changeState(state("Nested"), LATTIX_POS);
        } catch (const logging::TolvaError& e) {
            message = e.message();
        }
    };
    // From its own Run list a state may switch its switcher away (the lock is already released).
    first->onRun = [&] { switcher->changeState(state("Next"), LATTIX_POS); };
    switcher->changeState(first, LATTIX_POS);
    EXPECT_EQ(message, "changeStateが２重に呼び出されました。");
    // The switch to Next runs completely inside First's Run handler. First is disposed on the way,
    // so its Bubble is dropped and there is no "First Bubble".
    EXPECT_THAT(*trace, ElementsAre("First Diffusible", "First Run", "First Dispose", "Next Diffusible", "Next Run",
                                    "Next Bubble"));
    // The state that switched itself away is still a valid object until the release pool drains.
    EXPECT_EQ(first->gear.phase(), GearPhase::Dispose);
}

TEST_F(StateSwitcherTest, StateWithAnExtraNeedTaskWaitsAfterActivation) {
    static const lattix::util::EnumType extra("tests.Extra", {"Loaded"});
    auto s = state("Slow");
    // Has to be registered before the switch, while the state is still in Create.
    s->gear.addNeedTask(extra.value(0), LATTIX_POS);
    switcher->changeState(s, LATTIX_POS);
    // changeState returns although Run is still pending. Ending the extra task below then releases
    // Run and Bubble.
    EXPECT_THAT(*trace, ElementsAre("Slow Diffusible"));
    s->gear.endNeedTask(extra.value(0), LATTIX_POS);
    EXPECT_THAT(*trace, ElementsAre("Slow Diffusible", "Slow Run", "Slow Bubble"));
}

TEST_F(StateSwitcherTest, AStartedStateCannotBeSwitchedToAgain) {
    auto s = state("Once");
    switcher->changeState(s, LATTIX_POS);
    // The first switch took the object out of Create, so one state instance serves for one switch;
    // returning to a state needs a new instance.
    EXPECT_THROW(switcher->changeState(s, LATTIX_POS), logging::TolvaError);
}

TEST(StateGearTest, AFreshStateHoldsBothCoreTasks) {
    auto s = std::make_shared<State>("S", std::make_shared<std::vector<std::string>>());
    // A plain gear starts with a single Core entry, a state with two. Run is held until both are
    // ended, which the switch does when no extra task was added.
    EXPECT_EQ(s->gear.toString(), "[Gear holder=S phase=Create childList=0 needTasks=[Core,Core]]");
}

}  // namespace
