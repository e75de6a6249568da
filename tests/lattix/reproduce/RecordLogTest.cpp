// The record log, its entries and the replay cursor, and the log as stored text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ReproduceHost.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/util/serial/SerialText.h"

using namespace lattix::reproduce;
using namespace fakes;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The stored-text test looks for this file name and line number as literal text (y8:View.cpp,
// i12), so a change to either value has to be made there as well.
const logging::SourcePos kPos{"View.cpp", 12, "sproutfall.View", "onTap"};

// Adds one out-of-frame tap per listed frame, with the frame number as the tap's argument, so {0,
// 4} gives Tap(0) and Tap(4). The order is kept without sorting or checking, which lets a test
// build a log whose frames run backwards.
std::shared_ptr<RecordLog> logAtFrames(std::vector<int32_t> frames) {
    auto log = std::make_shared<RecordLog>();
    for (int32_t f : frames) log->add(ReproducePhase::outFrame(), f, LogwayKind::instant(Value(tap(f))), kPos);
    return log;
}

// Fills the caller's registry and hands the same one back, so the call can stand directly in the
// argument list of RecordLog::read. The log's own classes and enumerations are not added here.
lattix::util::serial::TypeRegistry& gameTypes(lattix::util::serial::TypeRegistry& reg) {
    reg.addEnum(testInput()).addEnum(updateKind()).add<FakeSnapshot>();
    return reg;
}

}  // namespace

TEST(RecordLog, IdsCountFromZeroAndTheCursorSharesTheList) {
    auto log = std::make_shared<RecordLog>();
    EXPECT_EQ(log->getLength(), 0);
    log = logAtFrames({0, 0, 3});
    EXPECT_EQ(log->nextId, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*log->list)[size_t(i)]->id, i);

    auto replay = log->convertReplay();
    // Compares the two shared pointers, not the entries, so a copied list would fail even with
    // equal contents.
    EXPECT_EQ(replay->list, log->list);
    EXPECT_TRUE(replay->hasNext());
    EXPECT_EQ(replay->nextPartFrame, 0);
    for (int i = 0; i < 3; ++i) replay->next();
    EXPECT_FALSE(replay->hasNext());
    // After the third next() the cursor is past the end, and nextPartFrame stays at the last
    // entry's frame, 3. A list that was empty from the start gives 0 instead.
    EXPECT_EQ(replay->nextPartFrame, 3);

    ReplayLog empty(std::make_shared<LogPartList>());
    EXPECT_FALSE(empty.hasNext());
    EXPECT_EQ(empty.nextPartFrame, 0);
}

TEST(RecordLog, DisplaySnapshotsListOnlySnapshotEntries) {
    // With every frame at 0, the 7 expected below can only come from the entry's id or place in
    // the list, not from its frame.
    auto log = logAtFrames({0, 0, 0, 0, 0, 0, 0, 0});
    (*log->list)[0]->logway = LogwayKind::snapshot(snapshot("Initialize"));
    (*log->list)[7]->logway = LogwayKind::snapshot(snapshot("Initialize"));
    EXPECT_EQ(log->convertReplay()->createDisplaySnapshotList(),
              (std::vector<DisplaySnapshot>{{"Initialize", 0}, {"Initialize", 7}}));
    EXPECT_TRUE(logAtFrames({0, 1})->convertReplay()->createDisplaySnapshotList().empty());
}

TEST(RecordLog, SameParamComparesPhaseAndWayByValue) {
    // The matching check builds its phase and way anew, so equality has to come from the contents.
    // The three checks that must fail change one thing at a time: the kind of way, the phase, then
    // the input inside the way.
    LogPart part(ReproducePhase::outFrame(), 0, LogwayKind::async(Value(input("ViewReady"))), 0, kPos);
    EXPECT_TRUE(part.isSameParam(ReproducePhase::outFrame(), LogwayKind::async(Value(input("ViewReady")))));
    EXPECT_FALSE(part.isSameParam(ReproducePhase::outFrame(), LogwayKind::instant(Value(input("ViewReady")))));
    EXPECT_FALSE(part.isSameParam(ReproducePhase::inFrame(viewInput()), LogwayKind::async(Value(input("ViewReady")))));
    EXPECT_FALSE(part.isSameParam(ReproducePhase::outFrame(), LogwayKind::async(Value(input("Back")))));
    EXPECT_EQ(part.toString(), "[LogPart 0 logway=Async(ViewReady) phase=OutFrame id=0]");
    EXPECT_EQ(
        logAtFrames({2})->toString(),
        "[LogWrapper(jp.tolva.lattix.reproduce.RecordLog) [LogPart 2 logway=Instant(Tap(2)) phase=OutFrame id=0]]");
}

TEST(RecordLog, StoredUnderTheFrameworkNamesAndReadBackWhole) {
    auto log = logAtFrames({0, 4});
    // Frame 5 and id 2 differ on purpose of the check further down: the snapshot list read back
    // must show 2, the id, and not 5.
    log->add(ReproducePhase::inFrame(viewInput()), 5, LogwayKind::snapshot(snapshot("Initialize")), kPos);
    std::string text = log->write(false);
    for (const char* name : {"jp.tolva.lattix.reproduce.RecordLog", "jp.tolva.lattix.reproduce.LogPart",
                             "jp.tolva.lattix.reproduce.ReproducePhase", "jp.tolva.lattix.reproduce.LogwayKind"})
        EXPECT_THAT(text, HasSubstr(name));
    // A text is stored as y, its length, a colon and its characters, so factorPos is y9:factorPos.
    // The o after it opens a record without a class name, and i12 is the line number as an
    // integer.
    EXPECT_THAT(text, HasSubstr("y9:factorPosoy8:fileNamey8:View.cppy10:lineNumberi12"));

    lattix::util::serial::TypeRegistry reg;
    auto back = RecordLog::read(text, gameTypes(reg));
    ASSERT_EQ(back->getLength(), 3);
    EXPECT_EQ(back->nextId, 3);
    EXPECT_EQ((*back->list)[1]->frame, 4);
    EXPECT_EQ((*back->list)[1]->factorPos, kPos);
    EXPECT_EQ(*(*back->list)[2]->phase, ReproducePhase::inFrame(viewInput()));
    EXPECT_EQ(back->convertReplay()->createDisplaySnapshotList(), (std::vector<DisplaySnapshot>{{"Initialize", 2}}));
    // Writing the log that was read gives the same characters, so nothing was dropped and the
    // order of the fields did not change.
    EXPECT_EQ(back->write(false), text);
}

TEST(RecordLog, MaskedCopiesHideTransferCodesWhileTheLogKeepsThem) {
    auto log = logAtFrames({0});
    auto transfer = testInput().valueOf("JsonRecordSucceed", {Value("AB12CD"), Value("pa55word")});
    log->add(ReproducePhase::outFrame(), 1, LogwayKind::instant(Value(transfer)), kPos);
    std::string masked = log->write(true);
    EXPECT_THAT(masked, Not(HasSubstr("AB12CD")));
    EXPECT_THAT(masked, Not(HasSubstr("pa55word")));
    // Both parameters become the same eight asterisks, although AB12CD has six characters and
    // pa55word eight, so the mask does not give away the length. The second one is equal text and
    // is therefore stored as an R reference.
    EXPECT_THAT(masked, HasSubstr("y8:********R"));  // the second mask refers to the first
    EXPECT_THAT(log->write(false), HasSubstr("AB12CD"));
    // Masking works on what is written, so the entry in memory must still equal the original input
    // after write(true).
    EXPECT_EQ((*log->list)[1]->logway->param(0).asEnum(), transfer);
    // A masked copy still reads back as a log.
    lattix::util::serial::TypeRegistry reg;
    auto back = RecordLog::read(masked, gameTypes(reg));
    EXPECT_EQ((*back->list)[1]->logway->param(0).asEnum().param(1).asText(), "********");
}

TEST(RecordLog, LogsThatCannotBeReplayedAreRefused) {
    lattix::util::serial::TypeRegistry reg;
    gameTypes(reg);
    // Frame 1 after frame 3 makes the log run backwards. Writing such a log succeeds, and it is
    // the reading that refuses it.
    auto backwards = logAtFrames({3, 1});
    auto withoutWay = logAtFrames({0});
    (*withoutWay->list)[0]->logway.reset();
    auto withNull = logAtFrames({0});
    withNull->list->push_back(nullptr);
    auto wrongEnum = logAtFrames({0});
    std::string wrongPhase = wrongEnum->write(false);
    const std::string phaseText = "y40:jp.tolva.lattix.reproduce.ReproducePhasey8:OutFrame:0";
    // Stops the test if the stored form of the phase has changed. Without this, find would return
    // npos and replace would throw std::out_of_range, which hides the real cause.
    ASSERT_NE(wrongPhase.find(phaseText), std::string::npos);
    // The length prefix changes with the name, from y40 to y39, so the text stays well formed and
    // the refusal has to come from the enumeration being the wrong one for a phase.
    wrongPhase.replace(wrongPhase.find(phaseText), phaseText.size(),
                       "y39:sproutfall.context.reproduce.UpdateKindy9:ViewInput:0");
    for (const std::string& text : {backwards->write(false), withoutWay->write(false), withNull->write(false),
                                    std::string("cy35:jp.tolva.lattix.reproduce.RecordLogg"), wrongPhase})
        EXPECT_THROW(RecordLog::read(text, reg), lattix::util::serial::SerialError) << text;
}
