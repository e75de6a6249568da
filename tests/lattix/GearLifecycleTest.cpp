/*
 * Drives gears through their phases, from Create over Diffusible, Fulfill and Middle to Dispose,
 * and compares the order of handler calls with fixed lists. Probe holders append lines such as "A
 * Run" to one shared trace, so the order across a whole tree can be read from a single vector.
 * Calling initializeTop on the root starts the tree; after that addChild starts a child within the
 * call, and removeChild disposes it together with its subtree. Removed holders stay alive in
 * GearReleasePool until it is drained.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ProbeHolder.h"
#include "lattix/core/GearReleasePool.h"
#include "logging/Note.h"

using namespace lattix::core;
using fakes::probe;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

class GearLifecycleTest : public ::testing::Test {
protected:
    // The pool is shared by the whole process. Holders left pending here would carry over into the
    // next test and raise the count that the drain test limits to 2.
    void TearDown() override { GearReleasePool::drain(); }
    fakes::Trace trace = fakes::makeTrace();
};

// A booked child goes through Diffusible, Run and Bubble before its next sibling starts, and the
// parent's own Run waits for the last of them. With P booking A and B, and A booking A1, the Run
// order is A1, A, B, P.
TEST_F(GearLifecycleTest, BookedSubtreeStartsDepthFirstAndDisposesParentFirst) {
    auto root = probe("Root", trace);
    root->gear.initializeTop(nullptr);
    auto p = probe("P", trace), a = probe("A", trace), b = probe("B", trace), a1 = probe("A1", trace);
    // The hooks have to be set before addChild below, because that call already runs Diffusible
    // for the whole booked subtree.
    p->onDiffusible = [&](GearDiffuseTool& t) {
        t.bookChild(a, LATTIX_POS);
        t.bookChild(b, LATTIX_POS);
    };
    a->onDiffusible = [&](GearDiffuseTool& t) { t.bookChild(a1, LATTIX_POS); };
    // Drops the lines that starting the root wrote, so the expected list begins with P.
    trace->clear();

    root->gear.addChild(p, LATTIX_POS);
    EXPECT_THAT(*trace, ElementsAre("P Diffusible", "A Diffusible", "A1 Diffusible", "A1 Run", "A1 Bubble", "A Run",
                                    "A Bubble", "B Diffusible", "B Run", "B Bubble", "P Run", "P Bubble"));

    trace->clear();
    root->gear.removeChild(*p);
    // Disposal goes from the parent down, siblings in booking order. That reverses the nesting of
    // Run, where A1 finished before A and A before P.
    EXPECT_THAT(*trace, ElementsAre("P Dispose", "A Dispose", "A1 Dispose", "B Dispose"));
    // One removeChild on P moves the whole subtree to Dispose. The phases can still be read
    // because the local pointers keep the holders alive.
    for (auto* g : {&p->gear, &a->gear, &a1->gear, &b->gear}) EXPECT_EQ(g->phase(), GearPhase::Dispose);
    EXPECT_EQ(root->gear.childCount(), 0u);
}

TEST_F(GearLifecycleTest, RootRunsBookedChildrenBeforeItsOwnRun) {
    auto root = probe("Root", trace), a = probe("A", trace), b = probe("B", trace), c = probe("C", trace);
    // The same booking rule holds for the top gear: initializeTop starts and finishes A, B and C
    // before it comes to Root Run.
    root->onDiffusible = [&](GearDiffuseTool& t) {
        for (auto& x : {a, b, c}) t.bookChild(x, LATTIX_POS);
    };
    root->gear.initializeTop(nullptr);
    EXPECT_THAT(*trace, ElementsAre("Root Diffusible", "A Diffusible", "A Run", "A Bubble", "B Diffusible", "B Run",
                                    "B Bubble", "C Diffusible", "C Run", "C Bubble", "Root Run", "Root Bubble"));
}

TEST_F(GearLifecycleTest, DisposeTasksRunNewestFirstThenChildrenInOrder) {
    auto root = probe("Root", trace), parent = probe("Parent", trace);
    root->gear.initializeTop(nullptr);
    // Registered while the parent is still in Create and after the probe was built. It is
    // therefore newer than the task that writes "Parent Dispose" and runs before it.
    parent->gear.disposeTask([&] { trace->push_back("Parent task 2"); }, LATTIX_POS);
    root->gear.addChild(parent, LATTIX_POS);
    // These children are added after the parent has started, so they are not booked. They still
    // dispose in the order in which they were added.
    for (const char* n : {"A", "B", "C"}) parent->gear.addChild(probe(n, trace), LATTIX_POS);
    trace->clear();
    root->gear.removeChild(*parent);
    EXPECT_THAT(*trace, ElementsAre("Parent task 2", "Parent Dispose", "A Dispose", "B Dispose", "C Dispose"));
}

TEST_F(GearLifecycleTest, SecondRemovalAndReAddingFailWithTheirMessages) {
    auto root = probe("Root", trace), parent = probe("Parent", trace), child = probe("Child", trace);
    root->gear.initializeTop(nullptr);
    root->gear.addChild(parent, LATTIX_POS);
    parent->gear.addChild(child, LATTIX_POS);
    // Disposes Child along with Parent. The removeChild call on Child below is therefore a second
    // removal, although Child was not removed by name before.
    root->gear.removeChild(*parent);

    // Two clauses tell the error kinds apart. TolvaError is caught first so that it cannot pass as
    // the plain std::runtime_error expected here.
    try {
        parent->gear.removeChild(*child);
        FAIL();
    } catch (const logging::TolvaError&) {
        FAIL() << "a second removal is a plain error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), StartsWith("既に削除されているGear（[Gear holder=Child phase=Dispose"));
        EXPECT_THAT(e.what(), HasSubstr("をさらに削除しようとしました。"));
    }
    EXPECT_THROW(root->gear.removeChild(*parent), std::runtime_error);

    auto other = probe("Other", trace);
    // Other must be part of the started tree before it may take children. In Create its addChild
    // would be refused for its phase, and the message about Parent would not be reached.
    root->gear.addChild(other, LATTIX_POS);
    try {
        other->gear.addChild(parent, LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_THAT(e.message(), StartsWith("既に親子関係が生成されたインスタンス([Gear holder=Parent phase=Dispose"));
        EXPECT_THAT(e.message(), HasSubstr("の子に設定しようとしました"));
    }
}

TEST_F(GearLifecycleTest, RemovingAHolderThatIsNotAChildIsRefused) {
    auto root = probe("Root", trace), a = probe("A", trace), b = probe("B", trace);
    root->gear.initializeTop(nullptr);
    root->gear.addChild(a, LATTIX_POS);
    a->gear.addChild(b, LATTIX_POS);
    // B is a grandchild of Root, and removeChild accepts direct children. The refusal has to come
    // before any change: B stays in Middle and A keeps its one child.
    EXPECT_THROW(root->gear.removeChild(*b), logging::TolvaError);
    EXPECT_EQ(b->gear.phase(), GearPhase::Middle);
    EXPECT_EQ(a->gear.childCount(), 1u);
}

TEST_F(GearLifecycleTest, ExtraNeedTaskHoldsRunUntilEnded) {
    static const lattix::util::EnumType loadTask("tests.LoadTask", {"Assets", "Sound"});
    auto root = probe("Root", trace);
    root->gear.initializeTop(nullptr);
    auto waiting = probe("W", trace);
    // Need tasks are accepted in Create, so this has to come before addChild.
    waiting->gear.addNeedTask(loadTask.value(0), LATTIX_POS);
    trace->clear();
    root->gear.addChild(waiting, LATTIX_POS);
    // The phase does not wait for need tasks: the gear is already in Middle while its Run and
    // Bubble are still held back.
    EXPECT_EQ(waiting->gear.phase(), GearPhase::Middle);
    EXPECT_THAT(*trace, ElementsAre("W Diffusible"));

    waiting->gear.endNeedTask(loadTask.value(1), LATTIX_POS);  // not pending: nothing happens
    EXPECT_THAT(*trace, ElementsAre("W Diffusible"));
    // Ending the last pending task runs Run and Bubble inside this call. The repeated call after
    // it finds nothing pending, so the trace gets a single "W Run".
    waiting->gear.endNeedTask(loadTask.value(0), LATTIX_POS);
    waiting->gear.endNeedTask(loadTask.value(0), LATTIX_POS);
    EXPECT_THAT(*trace, ElementsAre("W Diffusible", "W Run", "W Bubble"));
}

TEST_F(GearLifecycleTest, NeedTaskRegistrationErrors) {
    static const lattix::util::EnumType loadTask("tests.LoadTask2", {"Assets"});
    auto root = probe("Root", trace);
    // The gear is still in Create, so the phase allows both calls and the second fails purely as a
    // duplicate.
    root->gear.addNeedTask(loadTask.value(0), LATTIX_POS);
    try {
        root->gear.addNeedTask(loadTask.value(0), LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(), "Assetsが初期化タスクに２重登録されました");
    }
    auto other = probe("Other", trace);
    // Starting the gear ends the time for new need tasks. This task was not registered on it
    // before, so the error comes from the phase.
    other->gear.initializeTop(nullptr);
    try {
        other->gear.addNeedTask(loadTask.value(0), LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(), "initializeTaskの追加はコンストラクタで行なって下さいAssets");
    }
}

TEST_F(GearLifecycleTest, HandlersAddedDuringTheirOwnRunNeverRun) {
    auto root = probe("Root", trace);
    // The refusal comes from runHandlerList() itself, so the caller does not even get a list to
    // add to.
    root->onRun = [&] {
        // The Run list has been taken; a late handler lands nowhere.
        EXPECT_THROW(root->gear.runHandlerList(), logging::TolvaError);
    };
    root->gear.initializeTop(nullptr);
    EXPECT_THAT(*trace, ElementsAre("Root Diffusible", "Root Run", "Root Bubble"));
}

TEST_F(GearLifecycleTest, DisposeTaskFromInsideADisposeTaskFails) {
    auto root = probe("Root", trace), a = probe("A", trace);
    root->gear.initializeTop(nullptr);
    root->gear.addChild(a, LATTIX_POS);
    // Filled inside the dispose handler, where the error is caught. It would stay empty if the
    // registration were accepted.
    std::string message;
    a->onDispose = [&] {
        try {
            a->gear.disposeTask([] {}, LATTIX_POS);
        } catch (const logging::TolvaError& e) {
            message = e.message();
        }
    };
    root->gear.removeChild(*a);
    EXPECT_EQ(message, "既に消去処理が開始されているため、消去時のハンドラを登録できません phase=Dispose");
}

TEST_F(GearLifecycleTest, GearTextFormNamesHolderPhaseChildrenAndTasks) {
    auto root = probe("Root", trace);
    // A fresh gear already holds one need task, Core. After initializeTop the list prints as
    // empty, as the message further down shows.
    EXPECT_EQ(root->gear.toString(), "[Gear holder=Root phase=Create childList=0 needTasks=[Core]]");
    try {
        root->gear.initializeTop(nullptr);
        // The first call moved the gear out of Create, so this one is refused, and the message
        // carries the gear's text form at that moment.
        root->gear.initializeTop(nullptr);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(),
                  "既に親子関係が生成されたインスタンス([Gear holder=Root phase=Middle childList=0 "
                  "needTasks=[]])をtopに設定しようとしました");
    }
}

TEST_F(GearLifecycleTest, AComponentRemovedByItsOwnHandlerOutlivesTheHandler) {
    auto root = probe("Root", trace);
    root->gear.initializeTop(nullptr);
    std::weak_ptr<fakes::ProbeHolder> watch;
    {
        // The inner scope drops the local owner, which leaves the tree as the owner of the holder.
        auto self = probe("Self", trace);
        watch = self;
        root->gear.addChild(self, LATTIX_POS);
    }
    // A raw pointer is used on purpose. A shared_ptr stored in the holder's own onDispose would
    // make the holder own itself, and watch would not expire after the drain.
    auto* raw = watch.lock().get();
    raw->onDispose = [raw, &watch, this] {
        // Still a valid object while its own dispose task runs, after its parent let go.
        EXPECT_FALSE(watch.expired());
        trace->push_back(raw->toString() + " still alive");
    };
    root->gear.removeChild(*raw);
    // The parent has let go by now, and the release pool keeps the holder until drain() below.
    EXPECT_FALSE(watch.expired());
    GearReleasePool::drain();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(trace->back(), "Self still alive");
}

// Which operation each phase allows, driven from inside each phase.
TEST_F(GearLifecycleTest, RemovedGearsAreLetGoAtTheDrainAndThePoolStaysFlat) {
    auto root = probe("Root", trace);
    root->gear.initializeTop(nullptr);
    std::weak_ptr<fakes::ProbeHolder> last;
    // The largest pending count seen before a drain. A round removes one child with one
    // grandchild, so 2 is the limit; a pool that kept entries across rounds would go beyond it.
    size_t highest = 0;
    for (int i = 0; i < 10000; ++i) {
        auto child = probe("C", trace);
        root->gear.addChild(child, LATTIX_POS);
        child->gear.addChild(probe("G", trace), LATTIX_POS);
        last = child;
        root->gear.removeChild(*child);
        // Gives up the test's own reference, so that last shows whether the pool still owns the
        // child.
        child.reset();
        // Kept until the drain, so whoever still calls it within the frame finds it whole.
        EXPECT_FALSE(last.expired());
        highest = std::max(highest, GearReleasePool::pending());
        GearReleasePool::drain();
        // ASSERT ends the loop at the first round that leaks and prints its number, instead of
        // reporting up to 10000 failures.
        ASSERT_TRUE(last.expired()) << i;
        trace->clear();
    }
    EXPECT_LE(highest, 2u);
    EXPECT_EQ(GearReleasePool::pending(), 0u);
    EXPECT_EQ(root->gear.childCount(), 0u);
}

TEST_F(GearLifecycleTest, PhasePermissionTable) {
    // The order of these values is the column order of Row::allowed, because the operation is used
    // as its index. OpCount has to stay last, since it gives the array size and the loop bound.
    enum Op { AddNeedTask, DisposeTask, BookChild, AddChild, Diffuse, OtherDiffuse, Absorb, OpCount };
    static const lattix::util::EnumType taskType("tests.PhaseTask", {"T0", "T1", "T2", "T3", "T4", "T5"});
    struct Service : lattix::util::Object {};
    // Moves on to another task at each attempt and wraps after T5. The duplicate message for need
    // tasks is not among the texts accepted below, so a repeat on one gear would count as a
    // refusal.
    int taskCounter = 0;

    // Tries one operation on `g` and says whether the framework allowed it.
    auto attempt = [&](Gear& g, GearDiffuseTool* tool, Op op) -> bool {
        // Other exception types are not caught here, so they end the test instead of passing as a
        // refusal.
        try {
            switch (op) {
                case AddNeedTask: g.addNeedTask(taskType.value(taskCounter++ % 6), LATTIX_POS); break;
                case DisposeTask: g.disposeTask([] {}, LATTIX_POS); break;
                case BookChild: g.bookChild(probe("booked", fakes::makeTrace()), LATTIX_POS); break;
                case AddChild: g.addChild(probe("added", fakes::makeTrace()), LATTIX_POS); break;
                case Diffuse:
                    (void)tool;
                    g.diffuse<Service>(std::make_shared<Service>());
                    break;
                case OtherDiffuse: g.otherDiffuse<Service>(std::make_shared<Service>()); break;
                case Absorb: (void)g.absorb<Service>(LATTIX_POS); break;
                default: break;
            }
            return true;
        } catch (const logging::TolvaError& e) {
            // A miss or a duplicate is not a phase refusal.
            const std::string m = e.message();
            // In a phase that permits absorb, the call still throws, because no Service was
            // published. In Middle, for example, the "not registered" text is found, the result is
            // true, and the row agrees.
            return m.find("Diffuserに登録されていません") != std::string::npos ||
                   m.find("既に登録されている") != std::string::npos;
        }
    };

    struct Row {
        GearPhase::Index phase;
        std::array<bool, OpCount> allowed;  // AddNeedTask DisposeTask BookChild AddChild Diffuse OtherDiffuse Absorb
    };
    // Read by column: need tasks and otherDiffuse belong to Create, bookChild and diffuse to
    // Diffusible, addChild to Fulfill and Middle, absorb to Diffusible through Middle. Dispose
    // tasks are accepted until Dispose, which permits none of the seven operations.
    const std::vector<Row> table = {
        {GearPhase::Create, {true, true, false, false, false, true, false}},
        {GearPhase::Diffusible, {false, true, true, false, true, false, true}},
        {GearPhase::Fulfill, {false, true, false, true, false, false, true}},
        {GearPhase::Middle, {false, true, false, true, false, false, true}},
        {GearPhase::Dispose, {false, false, false, false, false, false, false}},
    };

    for (const Row& row : table) {
        for (int op = 0; op < OpCount; ++op) {
            auto root = probe("Root", fakes::makeTrace());
            auto subject = probe("Subject", fakes::makeTrace());
            auto booked = probe("Child", fakes::makeTrace());
            // Keeps "the handler did not run" apart from "the operation was refused". The ASSERT
            // below checks this before the value is read.
            std::optional<bool> outcome;
            auto run = [&](GearDiffuseTool* tool) { outcome = attempt(subject->gear, tool, Op(op)); };
            switch (row.phase) {
                // No hook is needed here: the subject is not attached yet, so calling directly
                // finds it in Create.
                case GearPhase::Create: run(nullptr); break;
                case GearPhase::Diffusible: subject->onDiffusible = [&](GearDiffuseTool& t) { run(&t); }; break;
                case GearPhase::Fulfill:
                    // Fulfill lasts while booked children are being started. The attempt on the
                    // subject is therefore made from the Run of its booked child.
                    subject->onDiffusible = [&](GearDiffuseTool& t) { t.bookChild(booked, LATTIX_POS); };
                    booked->onRun = [&] { run(nullptr); };
                    break;
                case GearPhase::Middle: subject->onRun = [&] { run(nullptr); }; break;
                case GearPhase::Dispose: subject->onDispose = [&] { run(nullptr); }; break;
            }
            // The hooks are in place by now, and the order matters: the root has to be started
            // before it can take the subject, and the subject has to be attached before it can be
            // removed.
            root->gear.initializeTop(nullptr);
            if (row.phase != GearPhase::Create) root->gear.addChild(subject, LATTIX_POS);
            if (row.phase == GearPhase::Dispose) root->gear.removeChild(*subject);
            ASSERT_TRUE(outcome.has_value());
            EXPECT_EQ(*outcome, row.allowed[size_t(op)])
                << "phase " << GearPhase::name(row.phase) << ", operation " << op;
            // The hooks capture locals of this loop body by reference, so removed holders are
            // released before those locals go away.
            GearReleasePool::drain();
        }
    }
}

}  // namespace
