#pragma once
// The lock that keeps two copies of the program from changing one project's files at once.

#include "engine/records/ProjectFiles.h"

#include <optional>

namespace selvane::engine {

// An advisory lock on the project's lock file "<project>.lock" in the projects folder (flock(2) on the whole
// file). A change of the project's files holds the exclusive lock from its first read to its last write,
// so that another copy of the program (started twice on one machine, or on another machine sharing the
// projects folder) waits for it instead of reading a file half written or writing over a change it never
// saw. The lock belongs to the open lock file: it goes with the object and with the process, however the
// process ends, so a crash leaves nothing that blocks the next run. The lock file stays behind, empty; it
// goes last with the project's other files when the project is deleted, under the lock. Once had, the
// exclusive lock clears away the temporary files that replacements of the project's files cut short by a
// crash or a kill left behind (RemoveAbandonedTemporaryFiles): no change of the project is running then. It
// also settles an import of the project stopped on the way (SettleStoppedImportLocked), so that no change
// meets a project half imported.
//
// A lock not had at once waits as the project's LockWait says (ProjectFiles::LockWaiting).
//
// Locks of one project do not nest, not even in one process: a second lock waits for the first. The
// functions that change a project's files say whether they take the lock or expect their caller to hold it.
class ProjectLock {
public:
    // The exclusive lock, waiting for a change or read in progress. A change of an existing project
    // (ProjectPresence::Existing) is refused when the project's header file is gone (the project was
    // deleted, also while this lock waited) and then creates no file; a new project's creates the lock
    // file when missing. Throws RecordFileError, saying that nothing was changed, when the project is gone,
    // the lock file cannot be opened or created, or the lock is not had (the wait given up); and as
    // SettleStoppedImport does when a stopped import cannot be settled.
    explicit ProjectLock(const ProjectFiles& project, ProjectPresence presence = ProjectPresence::Existing);

    // The shared lock, which waits only for a change in progress. None when the project has no lock file:
    // then no change was ever made under the lock and none is under way (reading creates no file). Throws
    // RecordFileError as the exclusive lock does.
    static std::optional<ProjectLock> Shared(const ProjectFiles& project);

    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&&) = delete;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    ~ProjectLock();

private:
    explicit ProjectLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

} // namespace selvane::engine
