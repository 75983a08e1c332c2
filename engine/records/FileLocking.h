#pragma once
// The two steps every lock on a file takes: flock on the open file, and the check that its name still leads
// to it.

#include <filesystem>

namespace selvane::engine {

// Takes the lock `operation` (flock: LOCK_SH or LOCK_EX, with LOCK_NB not to wait) on the open file `fd`,
// trying again when a signal interrupts it: 0, or the error that stopped it (EWOULDBLOCK: held by another).
int LockOpenFile(int fd, int operation);

// True while the name `path` leads to the open file `fd` (a symbolic link followed): a lock had on a file
// whose name was removed or given to another file meanwhile locks nothing anyone else will open. A look that
// fails (at the open file, or at the name for another reason than its absence) is thrown as
// std::system_error: nothing is decided from it.
bool NameLeadsTo(const std::filesystem::path& path, int fd);

} // namespace selvane::engine
