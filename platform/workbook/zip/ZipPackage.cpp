#include "platform/workbook/zip/ZipPackage.h"

#include "platform/workbook/WorkbookError.h"

#include <zip.h>

namespace selvane::workbook {

namespace {

std::string Megabytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// The codes by which libzip says that a file is no zip container or a damaged one.
bool IsDamage(int error) {
#ifdef ZIP_ER_TRUNCATED_ZIP // libzip 1.11 and later tell a cut-off file apart
    if (error == ZIP_ER_TRUNCATED_ZIP) {
        return true;
    }
#endif
    return error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS;
}

} // namespace

ZipPackage::ZipPackage(const std::filesystem::path& file, bool writable) : file_(file) {
    int error = 0;
    archive_ = zip_open(file.c_str(), writable ? 0 : ZIP_RDONLY, &error);
    if (archive_ == nullptr) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        const std::string reason = zip_error_strerror(&details);
        zip_error_fini(&details);
        if (IsDamage(error)) {
            throw WorkbookError(Describe() + " is damaged or is no .xlsx workbook (" + reason + ").");
        }
        throw WorkbookError(Describe() + " cannot be opened: " + reason + ".");
    }
}

ZipPackage::~ZipPackage() {
    if (archive_ != nullptr) {
        zip_discard(archive_);
    }
}

std::string ZipPackage::Describe() const {
    return "The workbook \"" + file_.string() + "\"";
}

bool ZipPackage::Has(std::string_view part) const {
    return zip_name_locate(archive_, std::string(part).c_str(), 0) >= 0;
}

std::string ZipPackage::Read(std::string_view part) {
    const std::string name(part);
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0) {
        throw WorkbookError(Describe() + " is damaged: its part \"" + name + "\" is missing.");
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        throw WorkbookError(Describe() + " is damaged: its part \"" + name + "\" cannot be read.");
    }
    if (stat.size > kMaxPartBytes || readBytes_ + stat.size > kMaxTotalBytes) {
        throw WorkbookError(Describe() + " is too large to read: its part \"" + name + "\" unpacks to " +
                            Megabytes(stat.size) + ", more than a workbook may hold here (" +
                            Megabytes(kMaxPartBytes) + " a part, " + Megabytes(kMaxTotalBytes) + " in all).");
    }
    zip_file_t* entry = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (entry == nullptr) {
        throw WorkbookError(Describe() + " is damaged: its part \"" + name + "\" cannot be read (" +
                            zip_strerror(archive_) + ").");
    }
    // Read at most the declared size and one byte more: a part that unpacks past its declared size is
    // damaged and is not read further.
    std::string data(static_cast<std::size_t>(stat.size) + 1, '\0');
    std::size_t filled = 0;
    bool failed = false;
    while (filled < data.size()) {
        const zip_int64_t got = zip_fread(entry, data.data() + filled, data.size() - filled);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    zip_fclose(entry);
    if (failed || filled != stat.size) {
        throw WorkbookError(Describe() + " is damaged: its part \"" + name + "\" does not unpack as stored.");
    }
    data.resize(filled);
    readBytes_ += filled;
    return data;
}

void ZipPackage::Replace(std::string_view part, std::string data) {
    const std::string name(part);
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    replacements_.push_back(std::move(data)); // the source reads the bytes when the archive is written
    const std::string& bytes = replacements_.back();
    zip_source_t* source = zip_source_buffer(archive_, bytes.data(), bytes.size(), 0);
    // Taken out and added anew, packed at the fastest level (which libzip applies to new entries only): a
    // large sheet written again costs a fraction of the time, and the file grows a little.
    zip_int64_t added = -1;
    if (source != nullptr && (index < 0 || zip_delete(archive_, static_cast<zip_uint64_t>(index)) == 0)) {
        added = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (added < 0) {
        if (source != nullptr) {
            zip_source_free(source);
        }
        throw WorkbookError(Describe() + " cannot be completed: its part \"" + name +
                            "\" cannot be replaced.");
    }
    zip_set_file_compression(archive_, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, 1);
}

void ZipPackage::Remove(std::string_view part) {
    const zip_int64_t index = zip_name_locate(archive_, std::string(part).c_str(), 0);
    if (index < 0 || zip_delete(archive_, static_cast<zip_uint64_t>(index)) != 0) {
        throw WorkbookError(Describe() + " cannot be completed: its part \"" + std::string(part) +
                            "\" cannot be removed.");
    }
}

void ZipPackage::Commit() {
    if (zip_close(archive_) != 0) {
        const std::string reason = zip_strerror(archive_);
        throw WorkbookError(Describe() + " could not be written: " + reason + ".");
    }
    archive_ = nullptr;
}

} // namespace selvane::workbook
