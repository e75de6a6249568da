#include <gtest/gtest.h>

#include "fakes/FakeOneShotTimer.h"
#include "fakes/SaveFixtures.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/save/SaveDataVersion1.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall::save;
using sproutfall::mission::StageClearStatus;
using sproutfall::scene::challenge::date::ChallengeListKind2;
using sproutfall::scene::stageSelect::SelectStage;
using K = ChallengeListKind2;

namespace {

// The fixtures v1.sd and v2.sd are saves as versions 1 and 2 of the game wrote them: the
// 23-challenge list with records for FirstPowerUp, TomatoKiller and the two site visits (old
// kinds 21 and 22), and a stage tree that an older stage order built (Stage2Scene at the root,
// Stage3Scene to its left, the tutorial to its right), with stale titles and target times.
// v1.sd lacks totalNasuHunt and has its endless best marked submitted; v2.sd has its change
// notice seen and lacks endlessStageHunt and submittedEndlessStageHunt.
class MigrationTest : public ::testing::Test {
protected:
    std::shared_ptr<SaveDataVersion3> migrated(const std::string& text) {
        return manager->versionUpDate(SaveDataText::read(text));
    }
    void expectBroken(const std::string& text) {
        try {
            migrated(text);
            ADD_FAILURE() << "migrated";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), SaveDataCheck::BROKEN);
        }
    }
    std::shared_ptr<CompatibleSaveDataManager> manager =
        std::make_shared<CompatibleSaveDataManager>(std::make_shared<fakes::FakeOneShotTimer>());
};

TEST_F(MigrationTest, Version1) {
    auto r = migrated(fakes::saveFixture("v1.sd"));
    EXPECT_EQ(r->version, "3");
    EXPECT_FALSE(r->descriptionOfChangeDisplay);
    EXPECT_TRUE(r->seOn);
    EXPECT_FALSE(r->bgmOn);
    EXPECT_EQ(r->uuid, fakes::kFixtureUuid);
    EXPECT_EQ(r->userId, "user-0042");
    EXPECT_EQ(r->servertime, "1418000000");

    const auto& v = *r->villageStatus;
    EXPECT_EQ(v.playerPenetrationLevel, 3);
    EXPECT_EQ(v.playerTargettingLevel, 2);
    EXPECT_TRUE(v.playerGrenadeEnabled);
    EXPECT_EQ(v.villagerPlaced, std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(v.currentLiter, 12345);

    // The site visits move from 21 and 22 to 23 and 24; the two newer challenges have no record.
    const auto& list = *r->challengeList;
    std::vector<int> kinds;
    for (const auto& [index, entry] : list.map) kinds.push_back(index);
    EXPECT_EQ(kinds, std::vector<int>({K::FirstPowerUp, K::TomatoKiller, K::MireluneShift, K::QuillmarkShift}));
    EXPECT_EQ(list.map.at(K::of(K::MireluneShift))->payFlag, true);
    EXPECT_EQ(list.map.at(K::of(K::FirstPowerUp))->googlePlayResult, true);
    EXPECT_TRUE(list.firstGrenadeFlag);
    EXPECT_TRUE(list.twoHundredComboFlag);
    EXPECT_EQ(list.totalTomatoHunt, 1200);
    EXPECT_EQ(list.totalBeanHunt, 70);
    EXPECT_EQ(list.totalNasuHunt, 0);  // missing from the file
    EXPECT_EQ(list.totalCounterchargeBonus, 2);
    // The best stays; its leaderboard gets it again.
    EXPECT_EQ(list.endlessStageHunt, 120);
    EXPECT_FALSE(list.submittedEndlessStageHunt);
    EXPECT_EQ(list.endlessStageHunt2, -1);
    EXPECT_FALSE(list.submittedEndlessStageHunt2);

    // Every stage is found, in today's order, with today's titles; statuses are kept.
    auto& stages = *r->stageInfo;
    EXPECT_EQ(stages.stageDetails.size(), size_t(SelectStage::COUNT));
    EXPECT_EQ(stages.getLatestStage()->name(), "Stage2Scene");
    auto s2 = stages.getStageStatus(SelectStage::of(SelectStage::Stage2Scene));
    EXPECT_EQ(*s2->clearStatus, StageClearStatus::cleared(70));
    EXPECT_EQ(s2->name, "定時爆炸的青椒");
    EXPECT_EQ(s2->targetTime, 62);
    EXPECT_EQ(*stages.getStageStatus(SelectStage::of(SelectStage::Stage1Scene))->clearStatus,
              StageClearStatus::cleared(60));
    EXPECT_EQ(stages.getStageStatus(SelectStage::of(SelectStage::StageTutorial))->clearStatus->name(), "TutorialDone");
    EXPECT_TRUE(stages.getStageStatus(SelectStage::of(SelectStage::Stage3Scene))->isAvailable);
    EXPECT_FALSE(stages.getStageStatus(SelectStage::of(SelectStage::Stage4Scene))->isAvailable);
    int previous = -1;
    for (const auto& [index, entry] : stages.stageDetails) {
        EXPECT_GT(index, previous);
        EXPECT_EQ(entry.key.index(), index);
        previous = index;
    }
}

TEST_F(MigrationTest, Version2DropsItsChangeNoticeAndMissingFieldsReadEmpty) {
    auto r = migrated(fakes::saveFixture("v2.sd"));
    EXPECT_EQ(r->version, "3");
    EXPECT_FALSE(r->descriptionOfChangeDisplay);  // true in the file
    EXPECT_EQ(r->challengeList->endlessStageHunt, 0);
    EXPECT_EQ(r->challengeList->totalNasuHunt, 8);
    EXPECT_TRUE(r->challengeList->map.contains(K::of(K::QuillmarkShift)));
    EXPECT_FALSE(r->challengeList->map.contains(K::of(K::AllExStageClear)));
    EXPECT_FALSE(r->challengeList->map.contains(K::of(K::Endless2StageClear)));
}

TEST_F(MigrationTest, TheMigratedRecordIsWrittenAsVersion3) {
    auto r = migrated(fakes::saveFixture("v1.sd"));
    const std::string text = SaveDataText::write(*r);
    EXPECT_EQ(text.rfind("cy32:sproutfall.save.SaveDataVersion3", 0), 0u);
    EXPECT_EQ(SaveDataText::write(*migrated(text)), text);
}

TEST_F(MigrationTest, AVersion3RecordComesBackAsItIs) {
    auto record = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
    EXPECT_EQ(manager->versionUpDate(record), record);
    EXPECT_TRUE(record->descriptionOfChangeDisplay);
}

TEST_F(MigrationTest, UnknownOrMissingVersionsAndMismatchedClassesAreBroken) {
    const std::string v3 = fakes::saveFixture("fresh-v3.sd");
    expectBroken(fakes::edited(v3, "y7:versiony1:3", "y7:versiony1:4"));
    expectBroken(fakes::edited(v3, "y7:versiony1:3", ""));
    expectBroken(fakes::edited(v3, "y7:versiony1:3", "y7:versiony0:"));
    // A version-1 record that claims to be version 3, and the other way round.
    const std::string v1 = fakes::saveFixture("v1.sd");
    expectBroken(fakes::edited(v1, "y7:versiony1:1", "y7:versiony1:3"));
    expectBroken(fakes::edited(v3, "y7:versiony1:3", "y7:versiony1:1"));
}

}  // namespace
