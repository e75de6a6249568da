/*
 * Reads, writes, renames and removes whole files in one folder through POSIX calls, with failures
 * of those calls thrown as std::system_error. File names pass through pathOf, which keeps them
 * inside the folder. To replace a file durably, call writeSynced with a temporary name, then
 * replace, then syncFolder.
 */
#include "sproutfall/save/PosixSaveFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace sproutfall::save {

namespace {

// Errors name the file, not the folder: the message may travel in an error report.
[[noreturn]] void fail(int error, const std::string& what) {
    // The errno value travels in the exception's code, which ThrownError reads back as the error
    // number.
    throw std::system_error(error, std::generic_category(), what);
}

// Closes on every path; a failed close after a write is a failed write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A negative value means that the open failed or close() has already run. The result is
        // dropped because a destructor should not throw.
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same number twice, and the second close could hit a file opened
    // in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int close() {
        const int r = ::close(fd_);
        // Reset even when the close failed, so the destructor does not try again.
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

}  // namespace

PosixSaveFileSystem::PosixSaveFileSystem(std::string folder) : folder_(std::move(folder)) {
    // With an empty folder, pathOf would turn "a.txt" into "/a.txt", a file in the root folder.
    if (folder_.empty()) throw std::invalid_argument("the storage folder is not set");
}

std::string PosixSaveFileSystem::pathOf(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        throw std::invalid_argument("not a file name of the storage folder: " + name);
    return folder_ + "/" + name;
}

std::optional<std::string> PosixSaveFileSystem::read(const std::string& name) {
    Descriptor fd(::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file gives no value, whereas an empty file gives an empty string.
        if (errno == ENOENT) return std::nullopt;
        fail(errno, "cannot open " + name);
    }
    std::string content;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any data came, so it is simply repeated.
            if (errno == EINTR) continue;
            fail(errno, "cannot read " + name);
        }
        if (n == 0) break;
        content.append(buffer, size_t(n));
    }
    return content;
}

void PosixSaveFileSystem::writeSynced(const std::string& name, const std::string& content) {
    // O_TRUNC discards the old content at once, so a crash during the write would lose it if the
    // target itself were opened. Mode 0600 lets only the owner read a new file.
    Descriptor fd(::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) fail(errno, "cannot create " + name);
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno, "cannot write " + name);
        }
        // write may take less than asked: if 4096 of 10000 bytes are accepted, the next round
        // starts at 4096 with 5904 left.
        done += size_t(n);
    }
    // Must come before any rename, or a crash could leave the final name on incomplete data.
    if (::fsync(fd.get()) != 0) fail(errno, "cannot sync " + name);
    // Closed explicitly because the destructor would hide a failure.
    if (fd.close() != 0) fail(errno, "cannot close " + name);
}

void PosixSaveFileSystem::replace(const std::string& from, const std::string& to) {
    // rename swaps the name in one step, so a reader finds either the old file or the new one.
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) fail(errno, "cannot rename " + from + " to " + to);
}

bool PosixSaveFileSystem::renameToNew(const std::string& from, const std::string& to) {
    // The kernel checks and renames in one step, so no file that appears meanwhile is replaced.
    if (::renameat2(AT_FDCWD, pathOf(from).c_str(), AT_FDCWD, pathOf(to).c_str(), RENAME_NOREPLACE) == 0) return true;
    // A taken name is an expected result and not an error; both files stay as they were.
    if (errno == EEXIST) return false;
    fail(errno, "cannot rename " + from + " to " + to);
}

void PosixSaveFileSystem::remove(const std::string& name) {
    // A file that is already gone counts as removed, so the call can be repeated.
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT) fail(errno, "cannot remove " + name);
}

void PosixSaveFileSystem::syncFolder() {
    // Renames and removals change the folder's entries, which syncing a file does not reliably put
    // on disk.
    Descriptor fd(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail(errno, "cannot open the storage folder");
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) fail(errno, "cannot sync the storage folder");
}

}  // namespace sproutfall::save
