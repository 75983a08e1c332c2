/*
 * Gives a finished file the first unused numbered name and lets the file system decide, in one
 * atomic step, whether a name is free, so there is no separate existence check that could go
 * stale. A candidate is claimed by a hard link or, where links are refused, by an exclusively
 * created empty file that a rename then replaces. A taken name moves the loop on to the next
 * number, and another error ends it.
 */
#include "platform/runtime/FreeFileName.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace selvane::rt {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNumber = 9999;

// The file system refuses a hard link there, not because a file has the name.
bool HardLinksRefused(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK || error == EXDEV;
}

} // namespace

FreeFileName MoveToFreeName(const fs::path& written, const fs::path& folder, std::string_view stem,
                            std::string_view extension) {
    std::error_code ignored;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::string suffix = number == 1 ? std::string() : " (" + std::to_string(number) + ")";
        const fs::path candidate = folder / (std::string(stem) + suffix + std::string(extension));
        // A hard link takes the name only when no file has it; the written name then goes.
        if (::link(written.c_str(), candidate.c_str()) == 0) {
            fs::remove(written, ignored);
            return {FreeFileName::Outcome::Taken, candidate};
        }
        if (errno == EEXIST) {
            continue;
        }
        // errno is saved at once because the open, close and rename below can overwrite it.
        const int refused = errno;
        if (HardLinksRefused(refused)) {
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
            if (fd >= 0) {
                ::close(fd);
                std::error_code error;
                // The rename replaces the empty file just made, so the name is not free in
                // between.
                fs::rename(written, candidate, error);
                if (!error) {
                    return {FreeFileName::Outcome::Taken, candidate};
                }
                // Left in place, the empty file would keep the name occupied for later calls.
                fs::remove(candidate, ignored);
            }
        }
        return {FreeFileName::Outcome::Failed, candidate, refused};
    }
    return {FreeFileName::Outcome::NoneFree, folder / (std::string(stem) + std::string(extension))};
}

} // namespace selvane::rt
