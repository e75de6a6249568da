/*
 * Drives StageInfoImpl through setStageClear and reads the outcome through getStageStatus, to
 * check which stages open and which clear result is kept. Each test builds its own object, so no
 * progress passes from one to another. Some tests also write to the stageDetails map directly, to
 * create states such as missing or outdated entries, and expect the next call to put them right.
 * Unlock results are compared as whole sets, so a stage that opens too early fails just like one
 * that stays shut.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageInfoImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using sproutfall::mission::StageClearStatus;
using sproutfall::mission::StageInfoImpl;
using sproutfall::scene::stageSelect::SelectStage;
using S = SelectStage;

namespace {

lattix::util::EnumValue st(S::Index i) { return S::of(i); }

// Asks getStageStatus for every index from 0 to COUNT - 1 instead of reading stageDetails, so the
// flags are the ones a caller of the object gets.
std::set<int> availableStages(StageInfoImpl& info) {
    std::set<int> out;
    for (int i = 0; i < S::COUNT; ++i)
        if (info.getStageStatus(st(S::Index(i)))->isAvailable) out.insert(i);
    return out;
}

struct UnlockCase {
    const char* name;
    bool tutorialDone;
    std::set<int> cleared;    // stages set to Cleared(50)
    std::set<int> available;  // exactly these
};

// Both ends are included: range(1, 3) gives {1, 2, 3}. If from is greater than to, the set is
// empty.
std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}
std::set<int> operator+(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(StageInfoImplTest, UnlockTable) {
    // Normal stages open as an unbroken run behind the tutorial: with 1 and 3 cleared, stage 2
    // opens, but 3 and 4 stay shut although 3 has a clear. The later extra stages go by how many
    // are cleared, not which: a clear of ExStage3Scene alone opens ExStage2Scene and not
    // ExStage3Scene itself.
    const UnlockCase cases[] = {
        {"new progress", false, {}, {S::StageTutorial}},
        {"tutorial done", true, {}, {S::StageTutorial, S::Stage1Scene}},
        {"stages 1 to 3 cleared", true, range(1, 3), {S::StageTutorial, 1, 2, 3, 4}},
        {"a gap stops the normal stages", true, {1, 3}, {S::StageTutorial, 1, 2}},
        {"normal stages need the tutorial", false, range(1, 3), {S::StageTutorial}},
        {"nine cleared", true, range(1, 9), range(0, 10)},
        {"ten cleared open the endless stage", true, range(1, 10), range(0, 11) + std::set<int>{S::StageEndless}},
        {"nineteen: no extra stage yet", true, range(1, 19), range(0, 20) + std::set<int>{S::StageEndless}},
        {"twenty open the first extra stage", true, range(1, 20),
         range(0, 20) + std::set<int>{S::StageEndless, S::ExStage1Scene}},
        {"any one extra stage opens the second", false, {S::ExStage3Scene}, {S::StageTutorial, S::ExStage2Scene}},
        {"two extra stages open the third",
         false,
         {S::ExStage3Scene, S::ExStage5Scene},
         {S::StageTutorial, S::ExStage2Scene, S::ExStage3Scene}},
        {"all extra stages open the second endless stage", true,
         range(1, 20) + range(S::ExStage1Scene, S::ExStage5Scene), range(0, S::StageEndless2)},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageInfoImpl info;
        if (c.tutorialDone)
            info.setStageClear(st(S::StageTutorial), StageClearStatus::of(StageClearStatus::TutorialDone));
        // A clear is recorded whether or not the stage is open. The rows with gaps or with lone
        // extra stages depend on that.
        for (int s : c.cleared) info.setStageClear(st(S::Index(s)), StageClearStatus::cleared(50));
        EXPECT_EQ(availableStages(info), c.available);
    }
}

TEST(StageInfoImplTest, NewProgressHoldsEveryStageWithItsTableValues) {
    StageInfoImpl info;
    EXPECT_EQ(info.stageDetails.size(), size_t(S::COUNT));
    // Before setLatestStage has been called, the tutorial counts as the latest stage.
    EXPECT_EQ(info.getLatestStage()->name(), "StageTutorial");
    auto ex1 = info.getStageStatus(st(S::ExStage1Scene));
    EXPECT_EQ(ex1->name, "又美味又恐怖");
    EXPECT_EQ(ex1->targetTime, 75);
    EXPECT_EQ(ex1->type->name(), "ExStage");
    EXPECT_EQ(ex1->clearStatus->name(), "None");
    EXPECT_EQ(ex1->selectStage->name(), "ExStage1Scene");
}

TEST(StageInfoImplTest, TheBestClearTimeIsKept) {
    struct Case {
        int first, second, kept;
    };
    // A lower time is better: 70 then 80 keeps 70, while 90 then 80 ends at 80. Stage 5 is not
    // open in this progress, and its time is kept all the same.
    for (Case c : {Case{70, 80, 70}, Case{90, 80, 80}, Case{80, 80, 80}}) {
        StageInfoImpl info;
        info.setStageClear(st(S::Stage5Scene), StageClearStatus::cleared(c.first));
        info.setStageClear(st(S::Stage5Scene), StageClearStatus::cleared(c.second));
        EXPECT_EQ(*info.getStageStatus(st(S::Stage5Scene))->clearStatus, StageClearStatus::cleared(c.kept))
            << c.first << " then " << c.second;
    }
}

TEST(StageInfoImplTest, NoneRecordsNothingButRefreshesAvailability) {
    StageInfoImpl info;
    info.setStageClear(st(S::Stage2Scene), StageClearStatus::cleared(40));
    // Written past setStageClear, so nothing has worked out availability again when the None call
    // comes.
    info.stageDetails.at(st(S::StageTutorial))->clearStatus = StageClearStatus::of(StageClearStatus::TutorialDone);
    info.setStageClear(st(S::Stage2Scene), StageClearStatus::of(StageClearStatus::None));
    EXPECT_EQ(*info.stageDetails.at(st(S::Stage2Scene))->clearStatus, StageClearStatus::cleared(40));
    // Read straight from the map: getStageStatus refreshes the entries itself and would hide
    // whether the None call had done it.
    EXPECT_TRUE(info.stageDetails.at(st(S::Stage1Scene))->isAvailable);
}

TEST(StageInfoImplTest, ADetailObtainedEarlierIsASnapshot) {
    StageInfoImpl info;
    auto before = info.getStageStatus(st(S::StageTutorial));
    info.setStageClear(st(S::StageTutorial), StageClearStatus::of(StageClearStatus::TutorialDone));
    // A detail already handed out does not follow later clears, so a caller that needs the current
    // state has to ask again.
    EXPECT_EQ(before->clearStatus->name(), "None");
    EXPECT_EQ(info.getStageStatus(st(S::StageTutorial))->clearStatus->name(), "TutorialDone");
}

TEST(StageInfoImplTest, StoredDetailsAreRefreshedFromTheTablesAndMissingStagesComeBack) {
    StageInfoImpl info;
    info.stageDetails.clear();
    // Name, target time and availability are all wrong here; the clear time of 12 is the one part
    // that must survive.
    auto stale = std::make_shared<sproutfall::mission::StageDetail>("old", 1, st(S::Stage3Scene), std::nullopt,
                                                                    StageClearStatus::cleared(12), true);
    info.stageDetails.set(st(S::Stage3Scene), stale);
    auto d = info.getStageStatus(st(S::Stage3Scene));
    EXPECT_EQ(d->name, "夏季時蔬亂燉");
    EXPECT_EQ(d->targetTime, 78);
    EXPECT_EQ(*d->clearStatus, StageClearStatus::cleared(12));
    EXPECT_FALSE(d->isAvailable);  // stage 1 is not cleared
    // The single call for stage 3 also brings back the other 27 stages, with no clear result.
    EXPECT_EQ(info.stageDetails.size(), size_t(S::COUNT));
    EXPECT_EQ(info.getStageStatus(st(S::Stage1Scene))->clearStatus->name(), "None");
}

TEST(StageInfoImplTest, AStageOfAnotherEnumerationGivesThePlaceholder) {
    StageInfoImpl info;
    auto d = info.getStageStatus(StageClearStatus::of(StageClearStatus::None));
    EXPECT_EQ(d->name, "---");
    EXPECT_EQ(d->targetTime, 0);
    // The placeholder still carries a real stage, so selectStage cannot tell it apart; the name
    // "---" can.
    EXPECT_EQ(d->selectStage->name(), "Stage1Scene");
    EXPECT_FALSE(d->isAvailable);
    // The failed lookup must not leave an extra entry in the map.
    EXPECT_EQ(info.stageDetails.size(), size_t(S::COUNT));
}

TEST(StageInfoImplTest, EndlessPlayedAndLatestStage) {
    StageInfoImpl info;
    info.setStageClear(st(S::StageEndless), StageClearStatus::of(StageClearStatus::EndlessPlayed));
    EXPECT_EQ(info.getStageStatus(st(S::StageEndless))->clearStatus->name(), "EndlessPlayed");
    // Stage 7 is still shut in this progress; the latest stage is stored without regard to
    // availability.
    info.setLatestStage(st(S::Stage7Scene));
    EXPECT_EQ(info.getLatestStage()->name(), "Stage7Scene");
}

}  // namespace
