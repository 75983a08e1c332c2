#include "engine/records/RecordFile.h"

#include "engine/records/FileLocking.h"
#include "engine/records/FilePresence.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

// A replacement that failed for a reason of the system (a full disk, a lost device), told in words.
[[noreturn]] void ThrowNotSaved(const fs::path& target, int error) {
    throw RecordFileError("The file \"" + target.string() + "\" was not saved: " + SystemErrorText(error) +
                          ".");
}

// A temporary file's name is its target's name, the mark, six letters or digits that make it unique (the
// XXXXXX of mkstemps) and the suffix: "P.fcu.selvane-k3Xq9Z.tmp". The mark tells it from a person's own file
// that merely ends in ".tmp" ("P.fcu.backup.tmp"), which is never removed.
constexpr std::string_view kTemporaryMark = ".selvane-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kUniqueLength = 6;
constexpr auto kStaleAfter = std::chrono::hours(1);

// The file a replacement writes: the file a symbolic link names, else the target itself. A name that cannot be
// examined, or a link that cannot be followed, is told: a file written beside the link would take its place.
fs::path ResolvedTarget(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (error && status.type() != fs::file_type::not_found) {
        throw RecordFileError(CannotReadMessage(target, error.message()));
    }
    if (!fs::is_symlink(status)) {
        return target;
    }
    fs::path resolved = fs::weakly_canonical(target, error);
    if (error) {
        throw RecordFileError(CannotReadMessage(target, error.message()));
    }
    return resolved;
}

// The name of the file whose replacement a temporary file of the name `name` belongs to; "" for any other
// name.
std::string TargetOfTemporary(const std::string& name) {
    constexpr std::size_t kTail = kTemporaryMark.size() + kUniqueLength + kTemporarySuffix.size();
    if (name.size() <= kTail || !name.ends_with(kTemporarySuffix)) {
        return {};
    }
    const std::size_t mark = name.size() - kTail;
    const std::string_view unique =
        std::string_view(name).substr(mark + kTemporaryMark.size(), kUniqueLength);
    const auto madeByMkstemps = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const bool made = std::string_view(name).substr(mark, kTemporaryMark.size()) == kTemporaryMark &&
                      std::all_of(unique.begin(), unique.end(), madeByMkstemps);
    return made ? name.substr(0, mark) : std::string();
}

// Removes the temporary file `path` when no running replacement holds it and it was last written at least
// `minimumAge` ago. A replacement holds the exclusive lock of its temporary file from the moment the file has
// its name until it has taken the target's name or is removed (see TemporaryFile), so the shared lock is had
// only when no replacement holds it. A symbolic link or anything but a file is left alone.
void RemoveIfAbandoned(const fs::path& path, std::chrono::seconds minimumAge) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    const auto age = [&status] {
        return std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime);
    };
    const auto stillNamed = [&path, fd] {
        try {
            return NameLeadsTo(path, fd);
        } catch (const std::system_error&) {
            return false; // left until it can be examined
        }
    };
    const bool abandoned = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                           (minimumAge.count() == 0 || age() >= minimumAge) &&
                           LockOpenFile(fd, LOCK_SH | LOCK_NB) == 0 && stillNamed();
    if (abandoned) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

// Removes the temporary files of the replacements of `files` (the files their targets name, see
// ResolvedTarget) that no running replacement holds and that are at least `minimumAge` old; each folder is
// read once.
void RemoveAbandonedTemporaries(const std::vector<fs::path>& files, std::chrono::seconds minimumAge) {
    std::map<fs::path, std::set<std::string>> namesByFolder;
    for (const fs::path& file : files) {
        namesByFolder[file.parent_path().empty() ? fs::path(".") : file.parent_path()].insert(
            file.filename().string());
    }
    for (const auto& [folder, names] : namesByFolder) {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (names.contains(TargetOfTemporary(it->path().filename().string()))) {
                RemoveIfAbandoned(it->path(), minimumAge);
            }
        }
    }
}

// Writes all of `bytes` at the file position of `fd`; 0, or the error that stopped it.
int WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// The mode a replacement gives the file `file` (as `target` names it): its own, so a private file stays
// private; 0644 for a file that is not there. A file without write permission is refused; checked by the mode
// as well, since a privileged user may write to any file. A file whose mode cannot be had is told and left
// alone: nothing is decided from a look that failed.
mode_t WritableMode(const fs::path& file, const fs::path& target) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        const int error = errno;
        const FileLook look = error == ENOENT || error == ENOTDIR
                                  ? LookAtFile(file)
                                  : FileLook{FilePresence::Unreadable, SystemErrorText(error)};
        if (look.presence == FilePresence::NotThere) {
            return 0644;
        }
        if (look.presence == FilePresence::Unreadable) {
            throw RecordFileError(CannotReadMessage(target, look.reason));
        }
        if (::stat(file.c_str(), &status) != 0) { // made meanwhile, and gone or unreadable again
            throw RecordFileError(CannotReadMessage(target, SystemErrorText(errno)));
        }
    }
    const auto readOnly = [&target] {
        return RecordFileError("The file \"" + target.string() + "\" is read-only; it was not changed.");
    };
    if ((status.st_mode & 0222) == 0) {
        throw readOnly();
    }
    if (::access(file.c_str(), W_OK) != 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS) {
            throw readOnly();
        }
        throw RecordFileError(CannotReadMessage(target, SystemErrorText(error)));
    }
    return status.st_mode & 07777;
}

// A new temporary file of a unique name beside `target` (made exclusively), holding `contents` with `mode`,
// flushed to disk. It holds the exclusive lock of its file while it lives, so that a clearing of abandoned
// temporary files leaves it alone (a lock had only when the name still leads to the file: a file removed
// between its making and its lock is made anew). It removes its file when it goes, unless the file took
// another name (Renamed).
class TemporaryFile {
public:
    TemporaryFile(const fs::path& target, const std::string& contents, mode_t mode) : target_(target) {
        Make();
        if (::fchmod(fd_, mode) != 0) {
            Fail(errno);
        }
        if (const int error = WriteAll(fd_, contents); error != 0) {
            Fail(error);
        }
        if (::fsync(fd_) != 0) {
            Fail(errno);
        }
    }
    ~TemporaryFile() {
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
        ::close(fd_); // gives up the lock, after the name is gone
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& Path() const { return path_; }
    void Renamed() { renamed_ = true; }

private:
    void Make() {
        for (;;) {
            std::string name = target_.string() + std::string(kTemporaryMark) +
                               std::string(kUniqueLength, 'X') + std::string(kTemporarySuffix);
            fd_ = ::mkstemps(name.data(), static_cast<int>(kTemporarySuffix.size()));
            if (fd_ < 0) {
                ThrowNotSaved(target_, errno);
            }
            path_ = name;
            if (const int error = LockOpenFile(fd_, LOCK_EX); error != 0) {
                Fail(error);
            }
            try {
                if (NameLeadsTo(path_, fd_)) {
                    return;
                }
            } catch (const std::system_error& failure) {
                Fail(failure.code().value());
            }
            ::close(fd_);
        }
    }
    // A failure while the object is made: what was made goes, and the failure is thrown.
    [[noreturn]] void Fail(int error) {
        ::unlink(path_.c_str());
        ::close(fd_);
        ThrowNotSaved(target_, error);
    }

    fs::path target_;
    fs::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

constexpr std::string_view kStagedSuffix = ".pending";

// Writes `contents` into a new temporary file beside `file` (the file `target` names) and renames it to
// `name` after `beforeRename`. Any failure (including one injected) removes the temporary file and throws
// naming `target`. Temporary files of `file` that a replacement cut short left behind long ago go first.
void WriteAndRename(const fs::path& target, const fs::path& file, const fs::path& name,
                    const std::string& contents, const std::function<void()>& beforeRename) {
    const mode_t mode = WritableMode(file, target);
    RemoveAbandonedTemporaries({file}, kStaleAfter);
    TemporaryFile temporary(file, contents, mode);
    try {
        beforeRename();
    } catch (const std::system_error& failure) {
        ThrowNotSaved(target, failure.code().value());
    }
    std::error_code error;
    fs::rename(temporary.Path(), name, error);
    if (error) {
        ThrowNotSaved(target, error.value());
    }
    temporary.Renamed();
}

} // namespace

void RemoveAbandonedTemporaryFiles(const std::vector<fs::path>& targets) {
    std::vector<fs::path> files;
    for (const fs::path& target : targets) {
        try {
            files.push_back(ResolvedTarget(target));
        } catch (const RecordFileError&) {
            // its temporary files stay until it can be examined
        }
    }
    RemoveAbandonedTemporaries(files, std::chrono::seconds(0));
}

void ReplaceFileContents(const fs::path& target, const std::string& contents, const FailureInjector& inject) {
    const fs::path file = ResolvedTarget(target);
    WriteAndRename(target, file, file, contents, [&inject] {
        if (inject) {
            inject(ReplaceStep::TemporaryWritten);
            inject(ReplaceStep::BeforeRename);
        }
    });
}

fs::path StagedPath(const fs::path& target) {
    return ResolvedTarget(target) += kStagedSuffix;
}

void StageFileContents(const fs::path& target, const std::string& contents, const FailureInjector& inject) {
    WriteAndRename(target, ResolvedTarget(target), StagedPath(target), contents, [&inject] {
        if (inject) {
            inject(ReplaceStep::TemporaryWritten);
        }
    });
}

void CommitStagedFile(const fs::path& target, const FailureInjector& inject) {
    try {
        if (inject) {
            inject(ReplaceStep::BeforeRename);
        }
    } catch (const std::system_error& failure) {
        ThrowNotSaved(target, failure.code().value());
    }
    std::error_code error;
    fs::rename(StagedPath(target), ResolvedTarget(target), error);
    if (error) {
        ThrowNotSaved(target, error.value());
    }
}

namespace {

std::string CannotWriteMessage(const fs::path& target, int error) {
    return "Cannot write the file \"" + target.string() + "\": " + SystemErrorText(error) + ".";
}

// Cuts the open file `fd` back to `length` bytes, flushes it to disk and closes it; 0, or the error that
// stopped it.
int CutBackAndClose(int fd, off_t length) {
    int error = ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// What an append that failed adds when the file could not be cut back either.
std::string NotCutBackText(int error) {
    return " It could not be cut back to its old length (" + SystemErrorText(error) +
           "), so it may hold the new record.";
}

} // namespace

void AppendFileContents(const fs::path& target, std::string_view bytes, const FailureInjector& inject) {
    // Asked of the name itself: a link to a file that is not there is no file to make anew.
    if (!FileIsThere(target)) {
        ReplaceFileContents(target, std::string(bytes), inject);
        return;
    }
    const fs::path file = ResolvedTarget(target);
    WritableMode(file, target);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        throw RecordFileError(CannotWriteMessage(target, error));
    }
    const off_t oldLength = status.st_size;
    std::string failure; // what stopped the append, in words
    try {
        int error = ::lseek(fd, oldLength, SEEK_SET) < 0 ? errno : WriteAll(fd, bytes);
        if (error == 0 && inject) {
            inject(ReplaceStep::AppendWritten);
        }
        if (error == 0 && ::fsync(fd) != 0) {
            error = errno;
        }
        if (error != 0) {
            failure = CannotWriteMessage(target, error);
        }
    } catch (const std::system_error& injected) {
        failure = CannotWriteMessage(target, injected.code().value());
    } catch (const RecordFileError& injected) {
        failure = injected.what();
    } catch (...) {
        // Anything else that stops the append goes on as it is, once the file is back as it was.
        if (const int cut = CutBackAndClose(fd, oldLength); cut != 0) {
            throw AppendNotUndone("The append to the file \"" + target.string() + "\" was stopped." +
                                  NotCutBackText(cut));
        }
        throw;
    }
    // The old bytes were never touched: cutting the file back restores it.
    int cut = 0;
    if (!failure.empty()) {
        cut = CutBackAndClose(fd, oldLength);
    } else if (::close(fd) != 0) {
        // A late write error (a network file system tells it at the close): the record may have reached the
        // file all the same, so the file is cut back as after any other failure.
        failure = CannotWriteMessage(target, errno);
        const int reopened = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        cut = reopened < 0 ? errno : CutBackAndClose(reopened, oldLength);
    } else {
        return;
    }
    if (cut != 0) {
        throw AppendNotUndone(failure + NotCutBackText(cut));
    }
    throw RecordFileError(failure);
}

namespace {

// A read that failed, with the system's reason when it gave one.
RecordFileError ReadFailure(const fs::path& path, int error = errno) {
    return RecordFileError(CannotReadMessage(path, error != 0 ? SystemErrorText(error) : "the read failed"));
}

// The file opened for reading from its start; none when it is not there (see FileIsThere).
std::optional<std::ifstream> OpenToRead(const fs::path& path) {
    if (!FileIsThere(path)) {
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        throw ReadFailure(path);
    }
    std::error_code error;
    const bool folder = fs::is_directory(path, error);
    if (error) {
        throw ReadFailure(path, error.value()); // a look that fails decides nothing
    }
    if (folder) {
        throw RecordFileError(CannotReadMessage(path, "it is a folder"));
    }
    return in;
}

// Whole records read a block at a time.
constexpr std::size_t kRecordBlockBytes = 64 * 1024;

} // namespace

std::string ReadFileContents(const fs::path& path) {
    std::optional<std::ifstream> in = OpenToRead(path);
    if (!in) {
        return {};
    }
    // Read in one piece into a buffer of the file's length; a file that grows meanwhile is read to its end.
    in->seekg(0, std::ios::end);
    std::string contents(static_cast<std::size_t>(std::max<std::streamoff>(in->tellg(), 0)), '\0');
    in->seekg(0);
    in->read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in->gcount()));
    if (in->bad()) {
        throw ReadFailure(path);
    }
    if (!in->eof()) {
        in->clear();
        char rest[4096];
        while (in->read(rest, sizeof rest) || in->gcount() > 0) {
            contents.append(rest, static_cast<std::size_t>(in->gcount()));
        }
        if (in->bad()) {
            throw ReadFailure(path);
        }
    }
    return contents;
}

RecordFile::RecordFile(fs::path path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::Contents RecordFile::ReadAll() const {
    const Buffer buffer = ReadBuffer();
    Contents contents;
    contents.records.reserve(buffer.RecordCount());
    for (std::size_t k = 0; k < buffer.RecordCount(); ++k) {
        contents.records.emplace_back(buffer.Record(k));
    }
    contents.damagedTailBytes = buffer.DamagedTailBytes();
    return contents;
}

RecordFile::Buffer RecordFile::ReadBuffer() const {
    return Buffer{ReadFileContents(path_), recordLength_};
}

std::size_t RecordFile::ForEachRecord(const std::function<void(std::string_view)>& visit) const {
    std::optional<std::ifstream> in = OpenToRead(path_);
    if (!in) {
        return 0;
    }
    std::string block(std::max<std::size_t>(1, kRecordBlockBytes / recordLength_) * recordLength_, '\0');
    std::size_t held = 0; // bytes in the block; after its whole records are seen, those of a record begun
    while (*in) {
        in->read(block.data() + held, static_cast<std::streamsize>(block.size() - held));
        held += static_cast<std::size_t>(in->gcount());
        if (in->bad()) {
            throw ReadFailure(path_);
        }
        const std::size_t whole = held - held % recordLength_;
        for (std::size_t start = 0; start < whole; start += recordLength_) {
            visit(std::string_view(block).substr(start, recordLength_));
        }
        std::copy(block.begin() + static_cast<std::ptrdiff_t>(whole),
                  block.begin() + static_cast<std::ptrdiff_t>(held), block.begin());
        held -= whole;
    }
    return held;
}

namespace {

// Length of the file in bytes; 0 for a missing file.
std::size_t FileLength(const fs::path& path) {
    if (!FileIsThere(path)) {
        return 0;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) {
        throw RecordFileError(CannotReadMessage(path, error.message()));
    }
    if (!fs::is_regular_file(status)) {
        throw RecordFileError("The path \"" + path.string() + "\" is no file that records can be read from.");
    }
    const auto size = fs::file_size(path, error);
    if (error) {
        throw RecordFileError(CannotReadMessage(path, error.message()));
    }
    return static_cast<std::size_t>(size);
}

} // namespace

std::size_t RecordFile::RecordCount() const {
    return FileLength(path_) / recordLength_;
}

std::size_t RecordFile::TailBytes() const {
    return FileLength(path_) % recordLength_;
}

RecordFile::StoredRecord RecordFile::ReadAsStored(std::size_t number) const {
    StoredRecord record{RecordBytes(recordLength_, '\0'), 0};
    const std::size_t length = FileLength(path_);
    if (number < 1 || (number - 1) * recordLength_ >= length) {
        return record;
    }
    const std::size_t offset = (number - 1) * recordLength_;
    record.storedBytes = std::min(recordLength_, length - offset);
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(record.bytes.data(), static_cast<std::streamsize>(record.storedBytes));
    if (!in) {
        const int error = errno;
        throw RecordFileError("Cannot read record " + std::to_string(number) + " of the file \"" +
                              path_.string() + "\": " + (error != 0 ? SystemErrorText(error) : "the read failed") +
                              ".");
    }
    return record;
}

RecordBytes RecordFile::Read(std::size_t number) const {
    StoredRecord record = ReadAsStored(number);
    if (record.storedBytes < recordLength_) {
        return RecordBytes(recordLength_, '\0');
    }
    return std::move(record.bytes);
}

void RecordFile::Write(std::size_t number, const RecordBytes& bytes, const FailureInjector& inject) const {
    if (number < 1 || bytes.size() != recordLength_) {
        throw RecordFileError("Bad record " + std::to_string(number) + " for the file \"" + path_.string() +
                              "\"");
    }
    std::string data = ReadFileContents(path_);
    const std::size_t offset = (number - 1) * recordLength_;
    if (data.size() < offset + recordLength_) {
        data.resize(offset + recordLength_, '\0');
    }
    data.replace(offset, recordLength_, bytes);
    ReplaceFileContents(path_, data, inject);
}

void RecordFile::Append(const RecordBytes& bytes, const FailureInjector& inject) const {
    if (bytes.size() != recordLength_) {
        throw RecordFileError("Bad record for the file \"" + path_.string() + "\"");
    }
    AppendFileContents(path_, bytes, inject);
}

std::string DamagedTailMessage(const fs::path& path, std::size_t damagedTailBytes) {
    return "The file \"" + path.filename().string() + "\" ends with an incomplete record (" +
           std::to_string(damagedTailBytes) + " bytes); only its complete records were read.";
}

std::string ShortRecordMessage(const fs::path& path, std::size_t storedBytes, std::size_t recordLength) {
    return "The file \"" + path.filename().string() + "\" is shorter than its record (" +
           std::to_string(storedBytes) + " of " + std::to_string(recordLength) +
           " bytes); the missing bytes were read as zero bytes.";
}

} // namespace selvane::engine
