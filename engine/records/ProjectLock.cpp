#include "engine/records/ProjectLock.h"

#include "engine/records/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace selvane::engine {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

// The pause between two attempts grows from the first to the longest: a short change is waited for
// briefly, a long one is not polled busily.
constexpr milliseconds kFirstPause{1};
constexpr milliseconds kLongestPause{16};

[[noreturn]] void ThrowNotLocked(const ProjectFiles& project, int error) {
    const std::string lockFile = "\"" + project.LockPath().string() + "\"";
    throw RecordFileError(error == EWOULDBLOCK
                              ? "The project \"" + project.Name() +
                                    "\" is being changed by another copy of the program (it holds " +
                                    lockFile + "); nothing was changed."
                              : "The lock file " + lockFile + " of the project \"" + project.Name() +
                                    "\" cannot be used: " + std::generic_category().message(error) +
                                    "; nothing was changed.");
}

// Takes the lock `operation` (LOCK_SH or LOCK_EX) on `fd`, trying again until `wait` has passed; 0, or the
// error that stopped it (EWOULDBLOCK when the lock stayed taken).
int Acquire(int fd, int operation, milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    milliseconds pause = kFirstPause;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return errno;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return EWOULDBLOCK;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}

// Locks the open lock file `fd` or closes it and throws.
int Locked(const ProjectFiles& project, int fd, int operation, milliseconds wait) {
    const int error = Acquire(fd, operation, wait);
    if (error != 0) {
        ::close(fd);
        ThrowNotLocked(project, error);
    }
    return fd;
}

} // namespace

ProjectLock::ProjectLock(const ProjectFiles& project, milliseconds wait) {
    const fs::path path = project.LockPath();
    // flock needs no write access: a lock file made by another user of a shared folder is opened to read.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        ThrowNotLocked(project, errno);
    }
    fd_ = Locked(project, fd, LOCK_EX, wait);
}

std::optional<ProjectLock> ProjectLock::Shared(const ProjectFiles& project, milliseconds wait) {
    const int fd = ::open(project.LockPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowNotLocked(project, errno);
    }
    return ProjectLock(Locked(project, fd, LOCK_SH, wait));
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

ProjectLock::~ProjectLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases the lock
    }
}

} // namespace selvane::engine
