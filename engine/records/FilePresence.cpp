#include "engine/records/FilePresence.h"

#include "engine/records/RecordFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace selvane::engine {

namespace fs = std::filesystem;

std::string SystemErrorText(int error) {
    return std::generic_category().message(error);
}

FileLook LookAtFile(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return {FilePresence::There, {}};
    }
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR) {
        return {FilePresence::Unreadable, SystemErrorText(error)};
    }
    // The name may still be there as a symbolic link to a file that is not (a folder of a share not mounted).
    // Another program may have made the file between the two looks: then it is there.
    if (::lstat(path.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode) || ::stat(path.c_str(), &status) == 0) {
            return {FilePresence::There, {}};
        }
        std::error_code unread;
        const fs::path target = fs::read_symlink(path, unread);
        return {FilePresence::Unreadable,
                unread ? "it is a symbolic link whose target is not there"
                       : "it is a symbolic link to \"" + target.string() + "\", which is not there"};
    }
    return {FilePresence::NotThere, {}};
}

bool FileIsThere(const fs::path& path) {
    const FileLook look = LookAtFile(path);
    if (look.presence == FilePresence::Unreadable) {
        throw RecordFileError(CannotReadMessage(path, look.reason));
    }
    return look.presence == FilePresence::There;
}

std::string CannotReadMessage(const fs::path& path, const std::string& reason) {
    return "Cannot read the file \"" + path.string() + "\": " + reason + ".";
}

} // namespace selvane::engine
