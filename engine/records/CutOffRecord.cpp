/*
 * Deals with a unit file whose last record is incomplete: a change can be refused by an exception,
 * or the leftover bytes can be moved to a file of their own and the unit file shortened. The name
 * search only finds a free name and does not reserve it, so the exclusive creation in WriteNewFile
 * has the last word. The leftover bytes are flushed to their new file before the unit file is
 * replaced. CutOffRecordPath and IsCutOffRecordName must keep to the same naming pattern.
 */
#include "engine/records/CutOffRecord.h"

#include "engine/records/FilePresence.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSetAsideExtension = ".incomplete-record";

// Writes `bytes` into the new file `path` (made exclusively, so nothing is written over) and flushes it to
// disk; a failure removes what was made.
void WriteNewFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw RecordFileError("The file \"" + path.string() +
                              "\" could not be made: " + std::generic_category().message(errno) + ".");
    }
    int error = 0;
    // A write may take only part of the bytes: with 30 of 50 written, the next turn offers the
    // last 20. An interrupted call is repeated from the same place, and a return of 0 counts as a
    // full disk, which ends the loop.
    for (std::size_t written = 0; error == 0 && written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            error = n == 0 ? ENOSPC : errno;
        }
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    // The descriptor is closed after a failure too, but the earlier error is the one reported.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(path.c_str());
        throw RecordFileError("The file \"" + path.string() +
                              "\" was not saved: " + std::generic_category().message(error) + ".");
    }
}

} // namespace

void RefuseCutOffUnitFile(const ProjectFiles& project, std::string_view notDone) {
    const RecordFile file = UnitsFile(project);
    if (const std::size_t cut = file.TailBytes(); cut > 0) {
        throw CutOffUnitFile("The file \"" + file.Path().filename().string() +
                                 "\" ends with an incomplete record (" + std::to_string(cut) + " bytes); " +
                                 std::string(notDone) + ", so that nothing of the file is lost.",
                             cut);
    }
}

namespace {

// Whether an entry of that name is there, a symbolic link to nothing as well; one that cannot be examined is
// told, never taken for a free name.
bool NameTaken(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return false;
    }
    throw RecordFileError(CannotReadMessage(path, SystemErrorText(errno)));
}

} // namespace

fs::path CutOffRecordPath(const ProjectFiles& project) {
    fs::path path = project.WithExtension(kSetAsideExtension);
    // The first free number is taken, so a gap is filled again: with "-2" deleted and "-3"
    // present, the result is "-2".
    for (int number = 2; NameTaken(path); ++number) {
        path = project.WithExtension(std::string(kSetAsideExtension) + "-" + std::to_string(number));
    }
    return path;
}

bool IsCutOffRecordName(const ProjectFiles& project, std::string_view fileName) {
    const std::string first = project.Name() + std::string(kSetAsideExtension);
    if (!fileName.starts_with(first)) {
        return false;
    }
    // Nothing more, or "-" and a number from 2 on, written without leading zeros.
    const std::string_view number = fileName.substr(first.size());
    if (number.empty()) {
        return true;
    }
    const auto digits = number.substr(1);
    // "-10" passes, while "-", "-0", "-1" and "-02" do not. The empty test must come before
    // digits[0] is read.
    return number[0] == '-' && !digits.empty() && digits[0] != '0' && digits != "1" &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t SetAsideCutOffRecord(const ProjectFiles& project, const fs::path& setAside) {
    // Held from the read to the replacement, so that a record appended in between is not lost when
    // the older contents are written back.
    const ProjectLock lock(project);
    const RecordFile file = UnitsFile(project);
    const RecordFile::Buffer contents = file.ReadBuffer();
    const std::size_t cut = contents.DamagedTailBytes();
    if (cut == 0) {
        return 0;
    }
    // With 1000 bytes and a cut of 30, bytes 0 to 969 stay and 970 to 999 are set aside.
    const std::size_t whole = contents.bytes.size() - cut;
    WriteNewFile(setAside, std::string_view(contents.bytes).substr(whole));
    try {
        ReplaceFileContents(file.Path(), contents.bytes.substr(0, whole));
    } catch (...) {
        // The error code keeps a failed removal from throwing, so the caller gets the
        // replacement's own error.
        std::error_code ignored;
        fs::remove(setAside, ignored);
        throw;
    }
    return cut;
}

} // namespace selvane::engine
