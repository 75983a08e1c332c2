#include "engine/records/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

std::string SystemErrorText(int error) {
    return std::generic_category().message(error);
}

// Writes `contents` to a new or emptied file and flushes it to disk.
void WriteFileDurably(const fs::path& path, const std::string& contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw RecordFileError("Cannot create the file \"" + path.string() + "\": " + SystemErrorText(errno));
    }
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            throw RecordFileError("Cannot write the file \"" + path.string() +
                                  "\": " + SystemErrorText(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        throw RecordFileError("Cannot write the file \"" + path.string() + "\": " + SystemErrorText(errno));
    }
}

} // namespace

void ReplaceFileContents(const fs::path& target, const fs::path& temporary, const std::string& contents,
                         const FailureInjector& inject) {
    try {
        WriteFileDurably(temporary, contents);
        if (inject) {
            inject(ReplaceStep::TemporaryWritten);
            inject(ReplaceStep::BeforeRename);
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            throw RecordFileError("Cannot replace the file \"" + target.string() + "\": " + error.message());
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::string ReadFileContents(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    if (in.is_open() && in.peek() != std::ifstream::traits_type::eof()) {
        contents << in.rdbuf();
    }
    if (!in.is_open() || in.bad() || fs::is_directory(path, error)) {
        throw RecordFileError("Cannot read the file \"" + path.string() + "\"");
    }
    return std::move(contents).str();
}

RecordFile::RecordFile(fs::path path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::Contents RecordFile::ReadAll() const {
    const std::string data = ReadFileContents(path_);
    Contents contents;
    const std::size_t whole = data.size() / recordLength_;
    contents.records.reserve(whole);
    for (std::size_t k = 0; k < whole; ++k) {
        contents.records.push_back(data.substr(k * recordLength_, recordLength_));
    }
    contents.damagedTailBytes = data.size() - whole * recordLength_;
    return contents;
}

namespace {

// Length of the file in bytes; 0 for a missing file.
std::size_t FileLength(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return 0;
    }
    if (error || !fs::is_regular_file(status)) {
        throw RecordFileError("The path \"" + path.string() + "\" is no file that records can be read from" +
                              (error ? ": " + error.message() : std::string(".")));
    }
    const auto size = fs::file_size(path, error);
    if (error) {
        throw RecordFileError("Cannot read the file \"" + path.string() + "\": " + error.message());
    }
    return static_cast<std::size_t>(size);
}

} // namespace

std::size_t RecordFile::RecordCount() const {
    return FileLength(path_) / recordLength_;
}

RecordFile::StoredRecord RecordFile::ReadAsStored(std::size_t number) const {
    StoredRecord record{RecordBytes(recordLength_, '\0'), 0};
    const std::size_t length = FileLength(path_);
    if (number < 1 || (number - 1) * recordLength_ >= length) {
        return record;
    }
    const std::size_t offset = (number - 1) * recordLength_;
    record.storedBytes = std::min(recordLength_, length - offset);
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(record.bytes.data(), static_cast<std::streamsize>(record.storedBytes));
    if (!in) {
        throw RecordFileError("Cannot read record " + std::to_string(number) + " of the file \"" +
                              path_.string() + "\"");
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
    fs::path temporary = path_;
    temporary += ".tmp";
    ReplaceFileContents(path_, temporary, data, inject);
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
