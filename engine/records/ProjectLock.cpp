#include "engine/records/ProjectLock.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/FileLocking.h"
#include "engine/records/FilePresence.h"
#include "engine/records/ImportFiles.h"
#include "engine/records/LockWait.h"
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

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Who holds the lock, without the end of the sentence.
std::string HeldBy(const ProjectFiles& project) {
    return "The project \"" + project.Name() +
           "\" is being changed by another copy of the program (it holds " + Quoted(project.LockPath()) + ")";
}

[[noreturn]] void ThrowLockUnusable(const ProjectFiles& project, const std::string& reason) {
    throw RecordFileError("The lock file " + Quoted(project.LockPath()) + " of the project \"" + project.Name() +
                          "\" cannot be used: " + reason + "; nothing was changed.");
}

[[noreturn]] void ThrowNotLocked(const ProjectFiles& project, int error) {
    if (error == EWOULDBLOCK) {
        throw RecordFileError(HeldBy(project) + "; nothing was changed.");
    }
    ThrowLockUnusable(project, SystemErrorText(error));
}

[[noreturn]] void ThrowProjectGone(const ProjectFiles& project) {
    throw RecordFileError(ProjectGoneMessage(project, "nothing was changed"));
}

// Tries the lock until `patience` has passed: 0, or the error that stopped it (EWOULDBLOCK when the lock
// stayed taken).
int TryFor(int fd, int operation, milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    milliseconds pause = kFirstPause;
    for (;;) {
        if (const int error = LockOpenFile(fd, operation | LOCK_NB); error != EWOULDBLOCK) {
            return error;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return EWOULDBLOCK;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}

// Takes the lock on `fd`, waiting as the project's LockWait says: 0, or the error that stopped it.
int Acquire(const ProjectFiles& project, int fd, int operation) {
    if (const int error = LockOpenFile(fd, operation | LOCK_NB); error != EWOULDBLOCK) {
        return error;
    }
    const LockWait& wait = project.LockWaiting();
    wait.Begin();
    struct Ending {
        const LockWait& wait;
        ~Ending() { wait.End(); }
    } ending{wait};
    for (;;) {
        const int error = TryFor(fd, operation, wait.Patience());
        if (error != EWOULDBLOCK || !wait.TryAgain(HeldBy(project) + ".")) {
            return error;
        }
    }
}

// Locks the open lock file `fd` or closes it and throws.
void Lock(const ProjectFiles& project, int fd, int operation) {
    int error = 0;
    try {
        error = Acquire(project, fd, operation);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (error != 0) {
        ::close(fd);
        ThrowNotLocked(project, error);
    }
}

// Opens the lock file, creating it when missing, unless the project it belongs to is gone. `created` tells
// whether this call made it.
int OpenLockFile(const ProjectFiles& project, ProjectPresence presence, bool& created) {
    const fs::path path = project.LockPath();
    for (;;) {
        // flock needs no write access: a lock file made by another user of a shared folder is opened to read.
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        }
        if (fd >= 0) {
            created = false;
            return fd;
        }
        if (errno != ENOENT) {
            ThrowNotLocked(project, errno);
        }
        if (presence == ProjectPresence::Existing && HeaderFileGone(project)) {
            ThrowProjectGone(project);
        }
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            created = true;
            return fd;
        }
        if (errno != EEXIST) {
            ThrowNotLocked(project, errno);
        }
        // The name is taken and yet opens nothing: a symbolic link to a file that is not there.
        if (const FileLook look = LookAtFile(path); look.presence == FilePresence::Unreadable) {
            ThrowLockUnusable(project, look.reason);
        }
    }
}

// Clears away what replacements of the project's files cut short left behind: with the exclusive lock had, no
// change of the project is running, and a replacement running without it holds its temporary file.
void RemoveAbandonedTemporaryFilesOf(const ProjectFiles& project) {
    RemoveAbandonedTemporaryFiles({project.HeaderPath(), project.DefaultsPath(), project.UnitsPath(),
                                   ControlsFilePath(project), ValveFilePath(project)});
}

// Whether the lock file's name still leads to the locked file `fd`; a look that fails closes it and is told.
bool LockFileNamed(const ProjectFiles& project, int fd) {
    try {
        return NameLeadsTo(project.LockPath(), fd);
    } catch (const std::system_error& failure) {
        ::close(fd);
        ThrowLockUnusable(project, SystemErrorText(failure.code().value()));
    }
}

} // namespace

ProjectLock::ProjectLock(const ProjectFiles& project, ProjectPresence presence) {
    for (;;) {
        bool created = false;
        const int fd = OpenLockFile(project, presence, created);
        Lock(project, fd, LOCK_EX);
        if (!LockFileNamed(project, fd)) {
            // The project was deleted while this lock waited (a deletion removes the lock file under the
            // lock, and a new project of the name makes another): what it is now is seen afresh.
            ::close(fd);
            continue;
        }
        if (presence == ProjectPresence::Existing && HeaderFileGone(project)) {
            if (created) {
                ::unlink(project.LockPath().c_str());
            }
            ::close(fd);
            ThrowProjectGone(project);
        }
        fd_ = fd;
        RemoveAbandonedTemporaryFilesOf(project);
        try {
            SettleStoppedImportLocked(project);
        } catch (...) {
            ::close(fd_);
            fd_ = -1;
            throw;
        }
        return;
    }
}

std::optional<ProjectLock> ProjectLock::Shared(const ProjectFiles& project) {
    const int fd = ::open(project.LockPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowNotLocked(project, errno);
    }
    Lock(project, fd, LOCK_SH);
    return ProjectLock(fd);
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
