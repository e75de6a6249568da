// The record and replay driver under the root gear's frame sequence: phases, recording, replay
// with early and late asynchronous inputs, and a whole run recorded, stored and replayed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ReproduceHost.h"
#include "lattix/reproduce/ReproduceError.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "logging/Note.h"

using namespace lattix::reproduce;
using namespace fakes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Raise = ReproduceHost::Raise;

EnumValue instantOf(const EnumValue& command) { return LogwayKind::instant(Value(command)); }
// Takes the name of an input without parameters. The same helper makes logged entries and live
// inputs, which a replay has to match to each other by value.
EnumValue asyncOf(const char* name) { return LogwayKind::async(Value(input(name))); }
EnumValue initialSnapshot() { return LogwayKind::snapshot(snapshot("Initialize")); }

// Collects the text of the displayed notes, so that a test can check what the driver reported as
// well as what it did.
class ReproduceTest : public ::testing::Test {
public:
    void SetUp() override {
        logging::Note::resetForTest();
        // The first function captures this fixture by pointer, so it must not be called once the
        // fixture has been destroyed.
        logging::Note::setDisplayFunction(
            [this](const Value& m, const logging::SourcePos&) { notes.push_back(m.toString()); },
            [](const Value&, const logging::SourcePos&) {});
    }
    void TearDown() override {
        // The pool is drained before Note is reset, so releases run while this test's logging
        // setup is still in place.
        lattix::core::GearReleasePool::drain();
        logging::Note::resetForTest();
    }
    // Finds the part anywhere in one note, and says nothing about how often or in what order notes
    // came.
    bool noted(const std::string& part) const {
        for (const auto& n : notes)
            if (n.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> notes;
};

// Holds references to the host and the test, so it must not outlive either of them. One overload
// of replay() gives the running replay state, the other starts a replay.
struct Env {
    ReproduceHost& host;
    ReproduceTest& test;
    std::shared_ptr<ReproduceReplay> replay() const {
        // The cast gives null while the host is recording, so the result may be used only after a
        // replay has started.
        return std::dynamic_pointer_cast<ReproduceReplay>(host.reproduce->state);
    }
    // Starts a fresh tree replaying a log of the given entries (phase OutFrame unless given).
    void replay(std::vector<LogPart> parts) {
        auto log = std::make_shared<RecordLog>();
        // Entries are added again one by one, so their ids come from the new log and the id 0 that
        // entry() puts in each of them is not used.
        for (auto& p : parts) log->add(*p.phase, p.frame, *p.logway, p.factorPos);
        // The tree has to be started first, since the replay is set on the reproduce gear of a
        // started host.
        host.start();
        host.reproduce->startReplay(log->convertReplay(), 0, LATTIX_POS);
    }
};

// The id and the position are placeholders. Tests that use this helper look at frame, phase and
// way.
LogPart entry(int32_t frame, EnumValue logway) { return LogPart(ReproducePhase::outFrame(), frame, logway, 0, {}); }

// Needs the whole message to match, not a part of it. Another type of exception is not caught here
// and goes on to the test framework. A missing failure is reported without stopping the case, so
// the checks after it still run.
void expectFailure(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no failure, expected " << message;
    } catch (const ReproduceError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Which platform frames let the logic run.
std::vector<bool> runFrames(ReproduceHost& host, int n) {
    std::vector<bool> progressed;
    for (int i = 0; i < n; ++i) {
        // A platform frame counts as progress if the logic's own counter moved during it. A replay
        // that waits leaves the counter alone, which gives false for that frame.
        int before = host.logicFrames;
        host.frame();
        progressed.push_back(host.logicFrames != before);
    }
    return progressed;
}

}  // namespace

// Runs a table of small scenarios, each on a fresh host. The text in what is put into the trace,
// so a failure shows which scenario it belongs to.
TEST_F(ReproduceTest, EdgeCases) {
    struct Case {
        const char* what;
        std::function<void(Env&)> run;
    };
    const std::vector<Case> cases = {
        {"an input with no phase open fails",
         [](Env& e) {
             // start() leaves an out-of-frame phase open, so it has to be closed here to reach the
             // state without a phase. The None in the message is that missing phase.
             e.host.start();
             e.host.reproduce->endPhase();
             expectFailure([&] { e.host.raise(instantOf(tap(1))); }, "フェーズ中でなければ記録できません None");
             EXPECT_EQ(e.host.reproduce->getRecordLog()->getLength(), 0);
         }},
        {"two out-of-frame starts in a row fail and leave the phase open",
         [](Env& e) {
             e.host.start();
             // The message names the phase that is open and then the one asked for. The check
             // after it shows that the refused start leaves the open phase as it was.
             expectFailure([&] { e.host.reproduce->startOutFramePhase(); },
                           "前回のフェーズが終了していません OutFrame->OutFrame");
             EXPECT_EQ(*e.host.reproduce->phase, ReproducePhase::outFrame());
         }},
        {"two phase ends in a row fail",
         [](Env& e) {
             e.host.start();
             e.host.reproduce->endPhase();
             expectFailure([&] { e.host.reproduce->endPhase(); }, "開始していないフェーズを終了しようとしました None");
         }},
        {"recording: an asynchronous input in the view's input pass fails and is not logged",
         [](Env& e) {
             e.host.start();
             // The out-of-frame phase left open by start() must end before the in-frame phase can
             // begin.
             e.host.reproduce->endPhase();
             e.host.reproduce->startInFramePhase(viewInput());
             expectFailure([&] { e.host.raise(asyncOf("ViewReady")); }, ReproduceRecord::kAsyncInFrame);
             // An empty log and an empty trace together show that the input is refused before it
             // is stored and before the logic runs it.
             EXPECT_EQ(e.host.reproduce->getRecordLog()->getLength(), 0);
             EXPECT_TRUE(e.host.hook->trace.empty());
         }},
        {"recording: between frames it is logged with the next id, told before it runs",
         [](Env& e) {
             e.host.start();
             // Writes into the same list as the operation hook, so the list shows how the two
             // interleave: for each input LogUpdate comes first and executed second.
             e.host.hook->onExecute = [&](const EnumValue&) { e.host.operationHook->events.push_back("executed"); };
             e.host.raise(instantOf(tap(1)));
             e.host.raise(asyncOf("ViewReady"));
             auto log = e.host.reproduce->getRecordLog();
             EXPECT_EQ((*log->list)[1]->id, 1);
             EXPECT_EQ(*(*log->list)[1]->logway, asyncOf("ViewReady"));
             EXPECT_THAT(e.host.operationHook->events, ElementsAre("LogUpdate", "executed", "LogUpdate", "executed"));
         }},
        {"recording: the initial snapshot has frame 0 and id 0, the third frame's view input frame 3",
         [](Env& e) {
             // Script keys count platform frames from 0, so key 2 is the third frame. The log's
             // counter is already 3 there, because frame 0 is the time before the first frame,
             // when the snapshot is raised.
             e.host.script.insert({2, {Raise::InFrame, instantOf(tap(3))}});
             e.host.start();
             e.host.raise(initialSnapshot());
             e.host.frames(3);
             const auto& list = *e.host.reproduce->getRecordLog()->list;
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0]->frame, 0);
             EXPECT_EQ(list[0]->id, 0);
             EXPECT_EQ(list[1]->frame, 3);
             EXPECT_EQ(*list[1]->phase, ReproducePhase::inFrame(viewInput()));
         }},
        {"replaying one snapshot: the first out-of-frame close runs it and the replay ends",
         [](Env& e) {
             e.replay({entry(0, initialSnapshot())});
             // Starting the replay runs nothing by itself. The entry for frame 0 waits until the
             // next frame closes the open out-of-frame phase.
             EXPECT_TRUE(e.host.hook->trace.empty());
             e.host.frame();
             EXPECT_THAT(e.host.hook->trace, ElementsAre("0 OutFrame Snapshot(Initialize)"));
             EXPECT_TRUE(e.replay()->isEnd);
             EXPECT_TRUE(e.test.noted("再現が終了しました"));
         }},
        {"replaying: a live asynchronous input one frame early is consumed and nothing waits",
         [](Env& e) {
             // The live input comes at key 1 but its entry is due in frame 2. It is kept aside
             // until the entry is reached, so the trace shows it in frame 2, where it was logged,
             // and no frame is held.
             e.host.script.insert({1, {Raise::AsyncUpdate, asyncOf("ViewReady")}});
             e.replay({entry(0, initialSnapshot()), entry(2, asyncOf("ViewReady"))});
             EXPECT_THAT(runFrames(e.host, 4), ElementsAre(true, true, true, true));
             EXPECT_THAT(e.host.hook->trace,
                         ElementsAre("0 OutFrame Snapshot(Initialize)", "2 OutFrame Async(ViewReady)"));
             EXPECT_TRUE(e.replay()->aheadAsyncList.empty());
             EXPECT_TRUE(e.test.noted(
                 "非同期イベントの発生が再現イベントタイミングより先に到達しました OutFrame Async(ViewReady)"));
         }},
        {"replaying: a live asynchronous input three frames late holds those frames, then runs on",
         [](Env& e) {
             // The entry is due in frame 2 and the live input comes at key 4, the fifth call. The
             // first call runs, the next three are held, and the fifth brings the input and runs.
             e.host.script.insert({4, {Raise::AsyncUpdate, asyncOf("ViewReady")}});
             e.replay({entry(0, initialSnapshot()), entry(2, asyncOf("ViewReady"))});
             EXPECT_THAT(runFrames(e.host, 5), ElementsAre(true, false, false, false, true));
             EXPECT_EQ(e.replay()->frame, 2);  // the frame that waited ran without advancing
             // The arrival settles the wait but does not run the input at once. The trace still
             // has only the snapshot, and one more frame is needed before the input reaches the
             // logic.
             EXPECT_EQ(e.host.hook->trace.size(), 1u);
             e.host.frame();
             EXPECT_EQ(e.host.hook->trace.back(), "2 OutFrame Async(ViewReady)");
             EXPECT_TRUE(e.test.noted("非同期イベントが待機リストと相殺して解決しました"));
         }},
        {"replaying an empty log never ends, counts frames and drops live inputs",
         [](Env& e) {
             e.host.script.insert({1, {Raise::BetweenFrames, instantOf(tap(5))}});
             e.host.script.insert({2, {Raise::AsyncUpdate, asyncOf("ViewReady")}});
             e.replay({});
             e.host.frames(5);
             // With no entries isEnd stays false, so it cannot be used by itself to tell that
             // nothing is left to replay.
             EXPECT_FALSE(e.replay()->isEnd);
             EXPECT_EQ(e.replay()->frame, 5);
             EXPECT_TRUE(e.host.hook->trace.empty());
             // The operation hook is not told of the live inputs either, so they leave no mark on
             // the logic or on its observers.
             EXPECT_TRUE(e.host.operationHook->events.empty());
         }},
        {"the record log cannot be had during a replay",
         [](Env& e) {
             e.replay({});
             expectFailure([&] { e.host.reproduce->getRecordLog(); }, "記録状態の時のみ");
         }},
        {"startReplay at position 5 replays from entry 0 and notes the position",
         [](Env& e) {
             auto log = std::make_shared<RecordLog>();
             // Entry i has frame i and Tap(i), so the trace shows which entries ran. Position 5 is
             // the last entry, yet six inputs are expected, beginning with Tap(0): the position is
             // noted and does not skip entries.
             for (int i = 0; i < 6; ++i) log->add(ReproducePhase::outFrame(), i, instantOf(tap(i)), {});
             e.host.start();
             e.host.reproduce->startReplay(log->convertReplay(), 5, LATTIX_POS);
             // Entries are due in frames 0 to 5, so seven platform frames are enough to run them
             // all with one to spare.
             e.host.frames(7);
             ASSERT_EQ(e.host.hook->trace.size(), 6u);
             EXPECT_EQ(e.host.hook->trace.front(), "0 OutFrame Instant(Tap(0))");
             EXPECT_TRUE(e.test.noted("replayStart(5) [LogWrapper(jp.tolva.lattix.reproduce.ReplayLog)"));
             EXPECT_TRUE(e.test.noted("再現の開始"));
         }},
        {"a logged asynchronous input that never comes stops the replay after the frame budget",
         [](Env& e) {
             e.host.start();
             // A small budget keeps the test short. The same number appears in the expected
             // message.
             e.host.reproduce->setAsyncWaitLimit(10);
             auto log = std::make_shared<RecordLog>();
             log->add(ReproducePhase::outFrame(), 1, asyncOf("Context3DRecover"), {});
             e.host.reproduce->startReplay(log->convertReplay(), 0, LATTIX_POS);
             // Declared outside the try block so that it can be checked after the exception. The
             // limit of 100 in the loop ends the test if the replay would go on waiting.
             int frames = 0;
             try {
                 for (; frames < 100; ++frames) e.host.frame();
                 ADD_FAILURE() << "the replay kept waiting";
             } catch (const ReproduceError& err) {
                 EXPECT_THAT(err.what(), HasSubstr("非同期イベントが10フレーム待っても発生しないため再現を中止します"));
                 EXPECT_THAT(err.what(), HasSubstr("Async(Context3DRecover)"));
             }
             // The counter goes up only when frame() returns. Ten calls return and the eleventh
             // throws, which leaves it at 10.
             EXPECT_EQ(frames, 10);  // ten frames waited
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Notes from an earlier case would otherwise satisfy noted() in a later one.
        notes.clear();
        auto host = std::make_shared<ReproduceHost>();
        Env env{*host, *this};
        c.run(env);
        // Drains while this case's host still exists, so nothing waiting for release is carried
        // into the next case.
        lattix::core::GearReleasePool::drain();
    }
}

TEST_F(ReproduceTest, ARecordedRunStoredAndReadBackReplaysTheSameInputsInAFreshTree) {
    // The recorded run: taps between frames and in the view's input pass, an input that raises
    // another while it runs, and two asynchronous completions.
    auto recorder = std::make_shared<ReproduceHost>();
    // Makes Tap(7) raise Back while Tap(7) is still running. Both hosts get this hook, so during
    // the replay Back is raised live and is also in the log. The equal traces below show that it
    // still runs only once.
    auto nested = [](ReproduceHost& host) {
        host.hook->onExecute = [&host](const EnumValue& logway) {
            if (logway == instantOf(tap(7))) host.raise(instantOf(input("Back")));
        };
    };
    nested(*recorder);
    // Keys are platform frames counted from 0. A tap raised between frames at key 3 is logged in
    // frame 4, as the check on Tap(7) shows.
    recorder->script = {
        {0, {Raise::BetweenFrames, instantOf(tap(1))}},         {1, {Raise::InFrame, instantOf(tap(2))}},
        {2, {Raise::AsyncUpdate, asyncOf("ViewReady")}},        {3, {Raise::BetweenFrames, instantOf(tap(7))}},
        {4, {Raise::AsyncUpdate, asyncOf("Context3DRecover")}}, {5, {Raise::BetweenFrames, instantOf(tap(3))}},
    };
    recorder->start();
    recorder->raise(initialSnapshot());
    recorder->frames(8);
    std::vector<std::string> recorded = recorder->hook->trace;
    // One snapshot, six scripted inputs and the Back raised inside Tap(7) make eight.
    ASSERT_EQ(recorded.size(), 8u);
    EXPECT_EQ(recorded[4], "4 OutFrame Instant(Tap(7))");
    EXPECT_EQ(recorded[5], "4 OutFrame Instant(Back)");
    std::string text = recorder->reproduce->getRecordLog()->write(false);

    lattix::util::serial::TypeRegistry registry;
    // The reader has to know the game's input and update enumerations and the snapshot class,
    // since the log stores them by name.
    registry.addEnum(testInput()).addEnum(updateKind()).add<FakeSnapshot>();
    auto loaded = RecordLog::read(text, registry);

    // The fresh tree sees its own live inputs: the early completion a frame before it was logged,
    // the late one four frames after, and taps that must not reach the logic.
    auto player = std::make_shared<ReproduceHost>();
    nested(*player);
    // There is no snapshot raised by hand on this host: the one in its trace has to come from the
    // log.
    player->script = {
        {0, {Raise::BetweenFrames, instantOf(tap(99))}},
        {1, {Raise::AsyncUpdate, asyncOf("ViewReady")}},
        {3, {Raise::BetweenFrames, instantOf(tap(98))}},
        {8, {Raise::AsyncUpdate, asyncOf("Context3DRecover")}},
    };
    player->start();
    player->reproduce->startReplay(loaded->convertReplay(), 0, LATTIX_POS);
    // The recorder ran eight frames and five are held here, so thirteen platform frames let the
    // logic run as many frames as it did in the recording.
    std::vector<bool> progressed = runFrames(*player, 13);
    // Each line holds frame, phase and input, so equality also proves that Tap(99) and Tap(98)
    // were dropped and that the early and late completions ran in their logged frames.
    EXPECT_EQ(player->hook->trace, recorded);
    // The late completion holds the frames from the one it was due in until it comes.
    EXPECT_EQ(std::count(progressed.begin(), progressed.end(), false), 5);
    auto replay = std::dynamic_pointer_cast<ReproduceReplay>(player->reproduce->state);
    EXPECT_TRUE(replay->isEnd);
    // Two empty lists mean that no live completion is left without an entry and no entry is left
    // waiting for its completion.
    EXPECT_TRUE(replay->aheadAsyncList.empty());
    EXPECT_TRUE(replay->yetAsyncList.empty());
    // Positions travel with the entries and are handed to the logic as recorded.
    EXPECT_EQ(player->hook->positions, recorder->hook->positions);
}
