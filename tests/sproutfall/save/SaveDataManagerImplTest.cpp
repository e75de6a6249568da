/*
 * Tests SaveDataManagerImpl on an in-memory file system that logs its steps and can be told to
 * fail at one of them. Saves are judged by the resulting files and the order of steps. Loads are
 * judged by the returned record or, for load(), by the input that reaches the hook once the fake
 * timer fires. The failure tests pin down when the backup is used, when a load must fail instead,
 * and which files may change.
 */
#include <gtest/gtest.h>

#include "fakes/FakeOneShotTimer.h"
#include "fakes/FakeSaveFileSystem.h"
#include "fakes/FakeSaveHook.h"
#include "fakes/SaveFixtures.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/util/serial/SerialError.h"
#include "lattix/util/serial/SerialText.h"
#include "logging/Note.h"
#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/scene/splash/SplashSceneInput.h"

using namespace sproutfall::save;
using M = SaveDataManagerImpl;

namespace {

// Texts built here differ only in the currency, since the id is fixed, so tests can compare whole
// files with them and tell saves apart by one number.
std::string savedWithLiter(int32_t liter) {
    auto r = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
    r->villageStatus->currentLiter = liter;
    return SaveDataText::write(*r);
}

int32_t literOf(const std::shared_ptr<SaveDataVersion3>& r) { return r->villageStatus->currentLiter; }

class SaveDataManagerImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::Note::resetForTest();
        // The display function captures this fixture, so TearDown has to reset the logger before
        // the fixture is destroyed.
        logging::Note::setDisplayFunction(
            [this](const lattix::util::Value& m, const logging::SourcePos&) { notes.push_back(m.toString()); },
            [](const lattix::util::Value&, const logging::SourcePos&) {});
        root->gear.initializeTop(nullptr);
        // The manager delivers the result of load() through this hook, so it is registered before
        // the manager joins the tree.
        manager->gear.otherDiffuse<SaveDataManagerToHook>(hook);
        root->gear.addChild(manager, LATTIX_POS);
    }
    void TearDown() override {
        lattix::core::GearReleasePool::drain();
        logging::Note::resetForTest();
    }

    std::shared_ptr<M> managerOn(std::shared_ptr<fakes::FakeSaveFileSystem> f) {
        return std::make_shared<M>(std::move(f), timer, [] { return std::string(fakes::kFixtureUuid); });
    }
    // What a fresh start on the same folder loads.
    std::shared_ptr<SaveDataVersion3> reload() {
        // Only the file contents are copied. Injected failures and logged steps stay behind, and a
        // load that moves a broken file aside changes the copy, not the files under test.
        auto f = std::make_shared<fakes::FakeSaveFileSystem>();
        f->files = files->files;
        return managerOn(f)->loadRecord();
    }

    // The notes of the save manager, without the logger's own first-use line.
    std::vector<std::string> warnings() const {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.rfind("[Note]", 0) == 0) out.push_back(n);
        return out;
    }

    std::vector<std::string> notes;
    std::shared_ptr<lattix::core::GearHolderImpl> root = std::make_shared<lattix::core::GearHolderImpl>();
    std::shared_ptr<fakes::FakeSaveFileSystem> files = std::make_shared<fakes::FakeSaveFileSystem>();
    std::shared_ptr<fakes::FakeOneShotTimer> timer = std::make_shared<fakes::FakeOneShotTimer>();
    std::shared_ptr<fakes::FakeSaveHook> hook = std::make_shared<fakes::FakeSaveHook>();
    // Members are initialized in the order they are declared, and managerOn uses the timer, so the
    // manager has to come after files and timer.
    std::shared_ptr<M> manager = managerOn(files);
};

TEST_F(SaveDataManagerImplTest, LoadWithoutAFileAnswersANewRecordThroughTheHookOneMillisecondLater) {
    manager->load();
    // Nothing may reach the hook during the call itself, only once the timer fires.
    EXPECT_TRUE(hook->inputs.empty());
    ASSERT_EQ(timer->pending.size(), 1u);
    EXPECT_EQ(timer->pending[0].first, 1);
    timer->fireAll();
    ASSERT_EQ(hook->inputs.size(), 1u);
    const auto& input = hook->inputs[0];
    // Input types are compared by address, as type() returns one shared object.
    EXPECT_EQ(&input.type(), &sproutfall::scene::splash::SplashSceneInput::type());
    EXPECT_EQ(input.name(), "SaveDataLoadComplete");
    EXPECT_EQ(input.param(0).asText(), fakes::saveFixture("fresh-v3.sd"));
    EXPECT_TRUE(files->files.empty());  // a new record is only written by the first save
}

TEST_F(SaveDataManagerImplTest, TheAnswerIsWrittenWhenTheTimerFires) {
    files->files[M::PATH] = savedWithLiter(10);
    manager->load();
    // The record was read during load(), so the later 99 must not show up in the answer, which
    // still holds 10.
    files->files[M::PATH] = savedWithLiter(99);  // not read again
    timer->fireAll();
    auto answered =
        std::dynamic_pointer_cast<SaveDataVersion3>(SaveDataText::read(hook->inputs.at(0).param(0).asText()));
    EXPECT_EQ(literOf(answered), 10);
}

TEST_F(SaveDataManagerImplTest, AnOldSaveIsAnsweredMigratedAndTheFileKeepsItUntilTheNextSave) {
    files->files[M::PATH] = fakes::saveFixture("v2.sd");
    manager->load();
    timer->fireAll();
    EXPECT_NE(hook->inputs.at(0).param(0).asText().find("SaveDataVersion3"), std::string::npos);
    // Migration happens in memory only, so loading leaves the old text on disk unchanged.
    EXPECT_EQ(files->files[M::PATH], fakes::saveFixture("v2.sd"));
}

TEST_F(SaveDataManagerImplTest, SavesReplaceTheFileWholeAndKeepThePreviousOneAsTheBackup) {
    manager->save(*SaveDataText::read(savedWithLiter(1)));
    // The first save finds no main file, so there is nothing to keep as a backup.
    EXPECT_EQ(files->files.count(M::BACKUP_PATH), 0u);
    manager->save(*SaveDataText::read(savedWithLiter(2)));
    EXPECT_EQ(files->files[M::PATH], savedWithLiter(2));
    EXPECT_EQ(files->files[M::BACKUP_PATH], savedWithLiter(1));
    EXPECT_EQ(files->files.count(M::TEMPORARY_PATH), 0u);
    // The first save takes three steps and the second takes five. The new text is complete in the
    // temporary file before the old save is moved, and the move to the backup name is synced
    // before the new file takes the main name, so a full save exists under one of the two names
    // throughout.
    EXPECT_EQ(files->steps,
              (std::vector<std::string>{"write a.v1.sd.tmp", "replace a.v1.sd.tmp a.v1.sd", "sync", "write a.v1.sd.tmp",
                                        "replace a.v1.sd a.v1.sd.bak", "sync", "replace a.v1.sd.tmp a.v1.sd", "sync"}));
}

TEST_F(SaveDataManagerImplTest, ASaveInterruptedAtAnyStepLeavesAReadableSave) {
    // Steps of a save over an existing one: write, rename to backup, sync, rename, sync.
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        // Every round starts from the same two files, and clearing the steps makes failAt count
        // from the start of this save.
        files->files = {{M::PATH, savedWithLiter(100)}, {M::BACKUP_PATH, savedWithLiter(50)}};
        files->steps.clear();
        files->failAt = step;
        EXPECT_THROW(manager->save(*SaveDataText::read(savedWithLiter(200))), std::runtime_error);
        files->failAt = -1;
        const int32_t liter = literOf(reload());
        // A failure at step 3 leaves 100 under the backup name with no main file, and one at step
        // 4 comes after 200 is in place. Loading 50 would mean that the last completed save was
        // lost.
        EXPECT_TRUE(liter == 100 || liter == 200) << liter;
    }
}

TEST_F(SaveDataManagerImplTest, AFailedWriteIsReportedAndLeavesNoTemporaryFile) {
    files->files[M::PATH] = savedWithLiter(100);
    files->failAt = 0;
    try {
        manager->save(*SaveDataText::read(savedWithLiter(200)));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot write a.v1.sd.tmp: No space left on device");
    }
    // Comparing the whole map shows that the temporary file is gone, that the old save was not
    // touched and that no backup was made.
    EXPECT_EQ(files->files, (std::map<std::string, std::string>{{M::PATH, savedWithLiter(100)}}));
}

TEST_F(SaveDataManagerImplTest, TheBackupStandsInForAMainFileThatIsMissingOrCannotBeReadOrParsed) {
    struct Case {
        const char* what;
        // No value means that the main file does not exist, which is a different case from an
        // empty file.
        std::optional<std::string> main;
        bool unreadable;
    };
    const Case cases[] = {
        {"missing (a save stopped between its renames)", std::nullopt, false},
        {"cut short", savedWithLiter(100).substr(0, 300), false},
        {"empty", "", false},
        {"not serialized text", "garbage", false},
        {"unreadable", savedWithLiter(100), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files->files = {{M::BACKUP_PATH, savedWithLiter(50)}};
        files->unreadable.clear();
        if (c.main) files->files[M::PATH] = *c.main;
        if (c.unreadable) files->unreadable[M::PATH] = true;
        notes.clear();
        EXPECT_EQ(literOf(manager->loadRecord()), 50);
        // The failing file is kept, moved out of the way of the next save.
        std::map<std::string, std::string> expected{{M::BACKUP_PATH, savedWithLiter(50)}};
        // A missing main file leaves nothing to move aside, so only the backup is expected then.
        if (c.main) expected[M::BROKEN_PATH] = *c.main;
        EXPECT_EQ(files->files, expected);
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_NE(warnings()[0].find("loaded from a.v1.sd.bak"), std::string::npos) << warnings()[0];
        // Both sides are booleans: the warning names the broken file exactly when there was a main
        // file to move.
        EXPECT_EQ(warnings()[0].find("a.v1.sd.broken") != std::string::npos, c.main.has_value()) << warnings()[0];
    }
}

TEST_F(SaveDataManagerImplTest, WhenNoFileCanBeUsedTheLoadFailsAndNoFileChanges) {
    const std::string good = savedWithLiter(50);
    // This text still parses, but a currency of -100 fails the checks.
    const std::string failingChecks = fakes::edited(good, "y12:currentLiteri50", "y12:currentLiteri-100");
    const std::string unknownVersion = fakes::edited(good, "y1:3g", "y1:4g");
    // This is valid serialized text of a known type, but its top record is not a save.
    const std::string noSaveRecord =
        lattix::util::serial::SerialText::write(*CompatibleSaveDataManager::newSaveData("u")->villageStatus);
    const char* broken = SaveDataCheck::BROKEN;
    // Null marks the cases that must end in a SerialError. The handlers below compare against it
    // to make sure that the right kind of error arrived.
    const char* serialError = nullptr;  // the reader's own error
    struct Case {
        const char* what;
        std::optional<std::string> main, backup;
        bool mainUnreadable;
        const char* error;
    };
    const Case cases[] = {
        // A file that reads but fails the checks is broken, whatever the backup holds.
        {"main failing the checks", failingChecks, good, false, broken},
        {"main of an unknown version", unknownVersion, good, false, broken},
        {"main holding no save record", noSaveRecord, good, false, broken},
        {"main of an unknown version, no backup", unknownVersion, std::nullopt, false, broken},
        {"main not parsed, backup failing the checks", "garbage", failingChecks, false, broken},
        {"no main, backup of an unknown version", std::nullopt, unknownVersion, false, broken},
        // With no good backup, the first file's own error stands.
        {"main not parsed, no backup", "garbage", std::nullopt, false, serialError},
        {"main unreadable, backup not parsed", good, "garbage", true, "cannot read a.v1.sd: Input/output error"},
        {"no main, backup not parsed", std::nullopt, "garbage", false, serialError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files->files.clear();
        files->unreadable.clear();
        if (c.main) files->files[M::PATH] = *c.main;
        if (c.backup) files->files[M::BACKUP_PATH] = *c.backup;
        if (c.mainUnreadable) files->unreadable[M::PATH] = true;
        // The snapshot is compared after the failed load to show that no file was renamed, written
        // or removed, not even the broken one.
        const auto before = files->files;
        try {
            manager->load();
            ADD_FAILURE() << "loaded";
        } catch (const lattix::util::serial::SerialError&) {
            EXPECT_EQ(c.error, serialError);
        } catch (const std::runtime_error& e) {
            // This stops the test before a null pointer could be compared as a string.
            ASSERT_NE(c.error, serialError) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(files->files, before);
    }
    // These logs are not cleared between cases, so they cover all the loads above: a failed load
    // performs no file step, schedules no answer and gives no warning.
    EXPECT_TRUE(files->steps.empty());
    EXPECT_TRUE(timer->pending.empty());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SaveDataManagerImplTest, AfterALoadFromTheBackupNoSaveLosesAGoodCopy) {
    files->files = {{M::PATH, "garbage"}, {M::BACKUP_PATH, savedWithLiter(50)}};
    // Loading moves the garbage to the broken name and leaves the main name empty. The next save
    // therefore has nothing to move over the backup, and 50 survives there.
    auto record = manager->loadRecord();
    manager->save(*record);  // as the stage select does when it opens
    EXPECT_EQ(files->files[M::BACKUP_PATH], savedWithLiter(50));
    record->villageStatus->currentLiter = 80;
    // Now the main file holds the 50 written by the previous save. It becomes the backup and 80
    // takes its place.
    manager->save(*record);
    EXPECT_EQ(files->files,
              (std::map<std::string, std::string>{
                  {M::PATH, savedWithLiter(80)}, {M::BACKUP_PATH, savedWithLiter(50)}, {M::BROKEN_PATH, "garbage"}}));

    // A second failing file goes beside the first one, under the next free name.
    files->files[M::PATH] = savedWithLiter(80).substr(0, 300);
    // The plain broken name and .2 are both taken, so the file must go to .1, the first gap, and
    // not after the highest number.
    files->files[M::BROKEN_PATH + std::string(".2")] = "older";
    // The save with 80 is cut short, so the load falls back to the 50 in the backup.
    EXPECT_EQ(literOf(manager->loadRecord()), 50);
    EXPECT_EQ(files->files, (std::map<std::string, std::string>{
                                {M::BACKUP_PATH, savedWithLiter(50)},
                                {M::BROKEN_PATH, "garbage"},
                                {M::BROKEN_PATH + std::string(".1"), savedWithLiter(80).substr(0, 300)},
                                {M::BROKEN_PATH + std::string(".2"), "older"}}));
}

TEST_F(SaveDataManagerImplTest, TheBaseManagerLeavesSaveAndLoadToASubclass) {
    // The base class is built directly, without a file system, so both calls can only report that
    // a subclass has to provide them.
    CompatibleSaveDataManager base(timer);
    try {
        base.load();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "継承してください");
    }
    EXPECT_THROW(base.save(*CompatibleSaveDataManager::newSaveData("x")), std::runtime_error);
}

}  // namespace
