#include "engine/records/FileLocking.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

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
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace selvane::engine
