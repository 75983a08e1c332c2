#pragma once

#include "engine/records/RecordCodec.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::engine {

// A project file could not be read or written; the message names the file.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Points at which a file replacement can be made to fail, for tests of the failure paths. An injected
// std::system_error stands for a failure of the system at that point (its code, e.g. ENOSPC, is told).
enum class ReplaceStep {
    TemporaryWritten, // the temporary file is complete and closed
    BeforeRename,     // the last step before the temporary file takes the target's name
    AppendWritten,    // an append: the new bytes are written at the end, not yet flushed to disk
    StagedRemoval,    // a change that failed: the staged copy of a file is about to be removed
};
using FailureInjector = std::function<void(ReplaceStep)>;

// Replaces the whole content of `target`: writes a new temporary file of a unique name beside it
// ("<target>.selvane-XXXXXX.tmp", created exclusively, with the target's permissions), flushes it to disk
// and renames it over `target` in one step. A symbolic link is followed: the file it names is replaced and
// the link stays. A target without write permission is refused. The replacement holds a lock on its temporary
// file (flock) until the file has taken the target's name or is removed, so that whoever clears temporary
// files away knows it is running, in whichever program. Temporary files of earlier replacements of the same
// target left behind by a crash (older than an hour, and held by no replacement) are removed first. Any
// failure (including one injected) removes the temporary file, leaves `target` as it was and throws
// RecordFileError naming the file and why in words ("The file "…/P.fcu" was not saved: No space left on
// device.").
void ReplaceFileContents(const std::filesystem::path& target, const std::string& contents,
                         const FailureInjector& inject = {});

// Removes the temporary files that replacements of `targets` (ReplaceFileContents, StageFileContents) cut
// short by a crash or a kill left beside them (beside the files that symbolic links name): those that no
// running replacement holds, whatever their age, and whose names are exactly such a temporary file's
// ("<target>.selvane-XXXXXX.tmp", the X six letters or digits). Every other file is left alone, a temporary
// file of a replacement running now as well, and a person's own "<target>.backup.tmp". A file that cannot be
// examined or removed stays.
void RemoveAbandonedTemporaryFiles(const std::vector<std::filesystem::path>& targets);

// An append that failed and whose cut-back failed too: the file may hold the new bytes, whole or in part; the
// message says so, and whoever shows the file reads it again.
class AppendNotUndone : public RecordFileError {
public:
    using RecordFileError::RecordFileError;
};

// Adds `bytes` at the end of `target` in place and flushes the file to disk. Any failure (including one
// injected, up to the close) cuts the file back to its old length, so it keeps its old bytes, and throws
// RecordFileError naming the file; AppendNotUndone when the cut-back failed as well. Any other exception (an
// injector's own) cuts the file back and is thrown on as it is. A target without write
// permission is refused as ReplaceFileContents refuses it; a missing target is created whole through
// ReplaceFileContents.
void AppendFileContents(const std::filesystem::path& target, std::string_view bytes,
                        const FailureInjector& inject = {});

// A replacement in two steps, for files that must all be replaced or none (see ControlsFiles). The new
// content of `target` is first staged, complete, under the name StagedPath(target): written as
// ReplaceFileContents writes its temporary file (with the target's permissions, a read-only target refused),
// flushed to disk and renamed to that name, so that a staged file is whole or absent (`inject` sees
// TemporaryWritten before that rename). CommitStagedFile then renames the staged file over the target in one
// step (`inject` sees BeforeRename). Both throw RecordFileError naming the target; a failed staging leaves no
// file behind, a failed commit leaves the staged file.
std::filesystem::path StagedPath(const std::filesystem::path& target);
void StageFileContents(const std::filesystem::path& target, const std::string& contents,
                       const FailureInjector& inject = {});
void CommitStagedFile(const std::filesystem::path& target, const FailureInjector& inject = {});

// The whole content of a file, "" for a missing file; throws RecordFileError when it cannot be read.
std::string ReadFileContents(const std::filesystem::path& path);

// A file of fixed-length records without header; record k (from 1) starts at (k - 1) x length.
class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::size_t recordLength);

    const std::filesystem::path& Path() const { return path_; }
    std::size_t RecordLength() const { return recordLength_; }

    // Reads the file as it is now.
    struct Contents {
        std::vector<RecordBytes> records; // the whole records, in order
        std::size_t damagedTailBytes = 0; // bytes after the last whole record (a cut-off record)
    };
    Contents ReadAll() const;

    // The file as it is now in one buffer, its records seen in place (nothing copied per record).
    struct Buffer {
        std::string bytes;
        std::size_t recordLength = 0;

        std::size_t RecordCount() const { return bytes.size() / recordLength; }
        // Record `index` (from 0) of the whole records.
        std::string_view Record(std::size_t index) const {
            return std::string_view(bytes).substr(index * recordLength, recordLength);
        }
        std::size_t DamagedTailBytes() const { return bytes.size() % recordLength; }
    };
    Buffer ReadBuffer() const;

    // Reads the file a block at a time, without holding it whole: `visit` sees each whole record in order,
    // in place (valid during the call). Returns the number of bytes after the last whole record (a cut-off
    // record); a missing file has none. Throws RecordFileError naming the path when it cannot be read.
    std::size_t ForEachRecord(const std::function<void(std::string_view)>& visit) const;

    // Number of whole records; a missing file has none. Throws RecordFileError naming the path when it
    // is no file (a folder) or cannot be examined.
    std::size_t RecordCount() const;
    // Number of bytes after the last whole record (a cut-off record), examined as RecordCount is.
    std::size_t TailBytes() const;

    // Record `number` (from 1). A record lying wholly or partly beyond the end of the file, or in a
    // missing file, reads as zero bytes.
    RecordBytes Read(std::size_t number) const;

    // Record `number` with the bytes the file holds of it and zero bytes after them.
    struct StoredRecord {
        RecordBytes bytes;
        std::size_t storedBytes = 0; // 0 (beyond the end) to the record length (whole)
    };
    StoredRecord ReadAsStored(std::size_t number) const;

    // Writes record `number` (from 1), creating the file when missing; records between the end of the
    // file and `number` become zero bytes. The file is replaced as a whole (see ReplaceFileContents),
    // so a failed write leaves it unchanged.
    void Write(std::size_t number, const RecordBytes& bytes, const FailureInjector& inject = {}) const;

    // Adds one record at the end of the file (see AppendFileContents): a failed append leaves the file as it
    // was. The caller makes sure the file holds whole records only.
    void Append(const RecordBytes& bytes, const FailureInjector& inject = {}) const;

private:
    std::filesystem::path path_;
    std::size_t recordLength_;
};

// The message for a file whose length is not a whole number of records.
std::string DamagedTailMessage(const std::filesystem::path& path, std::size_t damagedTailBytes);

// The message for a record of which the file holds only `storedBytes` bytes.
std::string ShortRecordMessage(const std::filesystem::path& path, std::size_t storedBytes,
                               std::size_t recordLength);

} // namespace selvane::engine
