/*
 * Retries flock when a signal interrupts it, and compares file identities to tell whether a path
 * still leads to an open descriptor.
 */
#include "engine/records/FileLocking.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>

namespace selvane::engine {

int LockOpenFile(int fd, int operation) {
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

bool NameLeadsTo(const std::filesystem::path& path, int fd) {
    struct stat open {};
    if (::fstat(fd, &open) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        // A missing name is an answer here, not a failure.
        if (errno == ENOENT || errno == ENOTDIR) {
            return false;
        }
        throw std::system_error(errno, std::generic_category());
    }
    // Inode numbers are unique only within one device, so both must match.
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace selvane::engine
