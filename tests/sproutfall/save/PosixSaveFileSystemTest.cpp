/*
 * Runs the POSIX save file system against a real temporary folder, first through its own calls and
 * then underneath SaveDataManagerImpl. Each test works in a folder that SetUp creates and TearDown
 * deletes, so no files carry over between tests. The manager tests write through one object and
 * check through the files or a newly built manager. The last test forks a child that saves without
 * end, kills it, and loads what remains in the same folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "fakes/FakeOneShotTimer.h"
#include "fakes/SaveFixtures.h"
#include "sproutfall/save/PosixSaveFileSystem.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataText.h"

using namespace sproutfall::save;
namespace fs = std::filesystem;

namespace {

class PosixSaveFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sproutfall-save-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and is copied to folder only afterwards.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Each call builds a manager with its own file system and timer, so two managers on one folder
    // share state only through the disk. The fixed id makes new records predictable.
    std::shared_ptr<SaveDataManagerImpl> managerIn(const std::string& dir) {
        return std::make_shared<SaveDataManagerImpl>(std::make_shared<PosixSaveFileSystem>(dir),
                                                     std::make_shared<fakes::FakeOneShotTimer>(),
                                                     [] { return std::string(fakes::kFixtureUuid); });
    }

    std::string folder;
};

TEST_F(PosixSaveFileSystemTest, FilesAreWrittenReadRenamedAndRemoved) {
    PosixSaveFileSystem files(folder);
    EXPECT_FALSE(files.read("a.v1.sd").has_value());
    files.writeSynced("a.v1.sd.tmp", "first");
    files.writeSynced("a.v1.sd.tmp", "x");  // emptied before it is written
    files.replace("a.v1.sd.tmp", "a.v1.sd");
    files.syncFolder();
    EXPECT_EQ(files.read("a.v1.sd"), "x");
    EXPECT_FALSE(fs::exists(folder + "/a.v1.sd.tmp"));
    files.writeSynced("a.v1.sd.broken", "older");
    EXPECT_FALSE(files.renameToNew("a.v1.sd", "a.v1.sd.broken"));  // never over another file
    EXPECT_EQ(files.read("a.v1.sd.broken"), "older");
    // This rename succeeds only if the refused one above left its source in place.
    EXPECT_TRUE(files.renameToNew("a.v1.sd", "a.v1.sd.broken.1"));
    EXPECT_EQ(files.read("a.v1.sd.broken.1"), "x");
    files.replace("a.v1.sd.broken.1", "a.v1.sd");
    files.remove("a.v1.sd");
    // Removing a file that is already gone must not throw.
    files.remove("a.v1.sd");
    EXPECT_FALSE(files.read("a.v1.sd").has_value());
    EXPECT_THROW(files.read("../a.v1.sd"), std::invalid_argument);
}

TEST_F(PosixSaveFileSystemTest, FailuresAreReportedWithThePlatformsErrorAndTheFileNameOnly) {
    PosixSaveFileSystem missing(folder + "/no-such-folder");
    try {
        missing.writeSynced("a.v1.sd.tmp", "x");
        FAIL();
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_EQ(std::string(e.what()).find(folder), std::string::npos);
    }
    EXPECT_THROW(missing.replace("a.v1.sd.tmp", "a.v1.sd"), std::system_error);
    EXPECT_THROW(missing.syncFolder(), std::system_error);
    // A directory under the save's name exists but cannot be read as a file. That has to be an
    // error, because an empty result would mean that there is no save.
    fs::create_directory(folder + "/a.v1.sd");
    EXPECT_THROW(PosixSaveFileSystem(folder).read("a.v1.sd"), std::system_error);
    // A save that cannot be written is an error, never taken for success.
    EXPECT_THROW(managerIn(folder + "/no-such-folder")->save(*CompatibleSaveDataManager::newSaveData("u")),
                 std::system_error);
}

TEST_F(PosixSaveFileSystemTest, TwoSavesInARowLeaveTheSecondWithTheFirstAsBackup) {
    auto manager = managerIn(folder);
    auto record = CompatibleSaveDataManager::newSaveData(fakes::kFixtureUuid);
    manager->save(*record);
    record->villageStatus->addLiter(700);
    manager->save(*record);
    PosixSaveFileSystem files(folder);
    EXPECT_EQ(files.read(SaveDataManagerImpl::PATH), SaveDataText::write(*record));
    // The first save wrote the record before the 700 was added and with the fixture id, so the
    // backup must match the stored fresh save exactly.
    EXPECT_EQ(files.read(SaveDataManagerImpl::BACKUP_PATH), fakes::saveFixture("fresh-v3.sd"));
    EXPECT_EQ(manager->loadRecord()->villageStatus->currentLiter, 700);
}

// A process that saves in a loop is killed at different moments; every time, what is left on
// disk loads, and it holds one of the saves made, never an older one than the last completed.
TEST_F(PosixSaveFileSystemTest, ASaveLoopKilledAtAnyMomentLeavesAReadableSave) {
    int32_t lastSeen = -1;
    // The wait before the kill grows with the round, from 500 microseconds in round 0 to 500 +
    // 1700 * 11 = 19200 in round 11, so the kills land at different points of the loop.
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // An exception ends the loop and the child leaves with status 3, which the parent
            // tells apart from a kill. Leaving through _exit keeps the child from returning into
            // the test runner.
            try {
                auto manager = managerIn(folder);
                // The child continues from the count on disk, so the values keep rising across
                // rounds and the parent can compare them.
                auto record = manager->loadRecord();
                bool signalled = false;
                for (int32_t i = 1;; ++i) {
                    // The remainder keeps the count at 999998 or less, inside the range the save
                    // checks accept.
                    record->villageStatus->currentLiter = (record->villageStatus->currentLiter + 1) % 999999;
                    manager->save(*record);
                    if (!signalled && i == 3) {
                        signalled = ::write(pipeFds[1], "s", 1) == 1;
                    }
                }
            } catch (...) {}
            ::_exit(3);
        }
        ::close(pipeFds[1]);
        char started;
        // This blocks until the child's third save is done. The parent has closed its own write
        // end, so a child that dies early gives 0 here instead of a hang.
        ASSERT_EQ(::read(pipeFds[0], &started, 1), 1);  // the loop is past its first saves
        ::close(pipeFds[0]);
        ::usleep(useconds_t(500 + 1700 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself";

        auto loaded = managerIn(folder)->loadRecord();
        const int32_t liter = loaded->villageStatus->currentLiter;
        EXPECT_GE(liter, lastSeen) << "round " << round;
        lastSeen = liter;
    }
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
