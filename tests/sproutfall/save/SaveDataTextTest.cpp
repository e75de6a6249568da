/*
 * Tests the text form of a save in both directions: records are written and compared with a stored
 * text, read back and compared field by field, and read from texts that are incomplete or hold
 * something else. Reading can fail in two ways, with a SerialError when the text cannot be parsed
 * and with the broken-save message when it parses to something that is not a save.
 */
#include <gtest/gtest.h>

#include "fakes/SaveFixtures.h"
#include "lattix/util/serial/SerialError.h"
#include "lattix/util/serial/SerialText.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/scene/challenge/date/ChallengeListDateKind.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall::save;
using sproutfall::mission::StageClearStatus;
using sproutfall::scene::challenge::date::ChallengeListDateKind;
using sproutfall::scene::challenge::date::ChallengeListKind2;
using sproutfall::scene::stageSelect::SelectStage;

namespace {

TEST(SaveDataTextTest, AFreshRecordIsWrittenAsTheStoredGolden) {
    auto fresh = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
    // The comparison is exact, so a change in field order, names or number format fails here even
    // if the text could still be read back.
    EXPECT_EQ(SaveDataText::write(*fresh), fakes::saveFixture("fresh-v3.sd"));
}

TEST(SaveDataTextTest, ARecordComesBackFieldForField) {
    auto record = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
    record->userId = "user-7";
    record->villageStatus->placeVillager(1);
    record->villageStatus->addLiter(4321);
    record->stageInfo->setStageClear(SelectStage::of(SelectStage::StageTutorial),
                                     StageClearStatus::of(StageClearStatus::TutorialDone));
    record->stageInfo->setStageClear(SelectStage::of(SelectStage::Stage1Scene), StageClearStatus::cleared(62));
    record->challengeList->setTrue(ChallengeListKind2::of(ChallengeListKind2::QuillmarkShift),
                                   ChallengeListDateKind::of(ChallengeListDateKind::Condition));
    // The changes above touch the id, the village, the stages and the challenges, so each of these
    // parts holds something other than its starting value.
    const std::string text = SaveDataText::write(*record);

    auto back = std::dynamic_pointer_cast<SaveDataVersion3>(SaveDataText::read(text));
    ASSERT_TRUE(back);
    // Writing the parsed record again must give the same text, which also covers fields that the
    // checks below do not name.
    EXPECT_EQ(SaveDataText::write(*back), text);
    EXPECT_EQ(back->userId, "user-7");
    // A value that was never set must come back as absent, not as zero.
    EXPECT_FALSE(back->servertime.has_value());
    // Placing villager 1 set the second of the four posts, counted from 0.
    EXPECT_EQ(back->villageStatus->villagerPlaced, std::vector<bool>({false, true, false, false}));
    EXPECT_EQ(*back->stageInfo->getStageStatus(SelectStage::of(SelectStage::Stage1Scene))->clearStatus,
              StageClearStatus::cleared(62));
    EXPECT_TRUE(back->challengeList->get(ChallengeListKind2::of(ChallengeListKind2::QuillmarkShift))->conditionFlag);
}

TEST(SaveDataTextTest, FieldsMissingFromTheTextReadEmpty) {
    // A stored list with only its map and one count: the endless bests read 0, not the -1 of a
    // new list.
    const std::string text =
        "cy46:sproutfall.scene.challenge.date.ChallengeList2y3:mapcy28:jp.tolva.lattix.util.EnumMapy4:rootng"
        "y13:totalNasuHunti3g";
    auto list = lattix::util::serial::SerialText::readRecord<sproutfall::scene::challenge::date::ChallengeList2>(
        text, SaveDataText::registry());
    EXPECT_EQ(list->totalNasuHunt, 3);
    EXPECT_EQ(list->endlessStageHunt, 0);
    EXPECT_EQ(list->endlessStageHunt2, 0);
    // The map is in the text without entries, so it must come back as an empty map that can be
    // used, not as null.
    EXPECT_TRUE(list->map.empty());
}

TEST(SaveDataTextTest, ATextThatIsNoSaveRecordFails) {
    // The text ends right after the class name, before any field or end mark, so parsing itself
    // fails.
    EXPECT_THROW(SaveDataText::read("cy32:sproutfall.save.SaveDataVersion3"), lattix::util::serial::SerialError);
    try {
        // This is a complete serialized string, so parsing succeeds and the refusal comes from the
        // check that the result is a save record.
        SaveDataText::read("y3:abc");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), SaveDataCheck::BROKEN);
    }
}

}  // namespace
