/*
 * Checks that versionUpDate refuses saves that are well formed but hold impossible or missing
 * data. One test edits the text of stored saves and parses it before the call, the other sets
 * parts of a new record to null in memory. A case that is wrongly accepted is recorded as a
 * failure without stopping the cases after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fakes/FakeOneShotTimer.h"
#include "fakes/SaveFixtures.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall::save;

namespace {

// Saves that read as serialized text but cannot be the player's progress. Each must fail with
// the broken-save message.
TEST(SaveDataCheckTest, BrokenSaves) {
    // One save in the current format and one in the oldest used here, so that the level limit is
    // also tested on data that has to be migrated.
    const std::string v3 = fakes::saveFixture("fresh-v3.sd");
    const std::string v1 = fakes::saveFixture("v1.sd");
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text differs from a stored save in one value. For example, a level of 1 becomes 6, four
    // villager posts become three or five, and a currency of 0 becomes -1 or 1000000.
    const Case cases[] = {
        {"level 0", fakes::edited(v3, "y22:playerPenetrationLeveli1", "y22:playerPenetrationLevelz")},
        {"level 6", fakes::edited(v3, "y18:villagerPowerLeveli1", "y18:villagerPowerLeveli6")},
        {"three posts", fakes::edited(v3, "y14:villagerPlacedaffffh", "y14:villagerPlacedafffh")},
        {"five posts", fakes::edited(v3, "y14:villagerPlacedaffffh", "y14:villagerPlacedafffffh")},
        {"negative currency", fakes::edited(v3, "y12:currentLiterz", "y12:currentLiteri-1")},
        {"currency past the cap", fakes::edited(v3, "y12:currentLiterz", "y12:currentLiteri1000000")},
        {"old list: level 9", fakes::edited(v1, "y22:playerPenetrationLeveli3", "y22:playerPenetrationLeveli9")},
        {"no latest stage", fakes::edited(v3, "y11:latestStagewR42R111:0", "y11:latestStagen")},
    };
    auto manager = std::make_shared<CompatibleSaveDataManager>(std::make_shared<fakes::FakeOneShotTimer>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            manager->versionUpDate(SaveDataText::read(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message is compared as well as the type, so a runtime_error raised for another
            // reason does not pass.
            EXPECT_STREQ(e.what(), SaveDataCheck::BROKEN);
        }
    }
}

TEST(SaveDataCheckTest, MissingRecordsAndEntries) {
    using Edit = std::function<void(SaveDataVersion3&)>;
    using sproutfall::scene::challenge::date::ChallengeListKind2;
    using sproutfall::scene::stageSelect::SelectStage;
    const std::pair<const char*, Edit> cases[] = {
        {"no upgrade record", [](SaveDataVersion3& r) { r.villageStatus = nullptr; }},
        {"no challenge list", [](SaveDataVersion3& r) { r.challengeList = nullptr; }},
        {"no stage progress", [](SaveDataVersion3& r) { r.stageInfo = nullptr; }},
        {"an empty stage detail",
         [](SaveDataVersion3& r) {
             // The stage progress record is still there and only one entry is null, so the check
             // has to look inside the map and not just at the record's own fields.
             r.stageInfo->stageDetails.set(SelectStage::of(SelectStage::Stage9Scene), nullptr);
         }},
        {"an empty challenge record",
         [](SaveDataVersion3& r) {
             r.challengeList->map.set(ChallengeListKind2::of(ChallengeListKind2::OnceBonus), nullptr);
         }},
    };
    auto manager = std::make_shared<CompatibleSaveDataManager>(std::make_shared<fakes::FakeOneShotTimer>());
    for (const auto& [what, edit] : cases) {
        SCOPED_TRACE(what);
        auto record = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
        edit(*record);
        // Only the exception type is checked here, not its message.
        EXPECT_THROW(manager->versionUpDate(record), std::runtime_error);
    }
    // A null record must also end in an exception, not in a null dereference.
    EXPECT_THROW(manager->versionUpDate(nullptr), std::runtime_error);
}

}  // namespace
