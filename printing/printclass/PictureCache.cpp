/*
 * Keeps loaded pictures by path and loads one again only when its file's write time or size has
 * changed.
 */
#include "printing/printclass/PictureCache.h"

#include "platform/runtime/FileInFolder.h"
#include "printing/printclass/PictureFile.h"

namespace selvane::printing {

namespace {

// True when `entry` still shows its file as it is now.
template <typename Entry> bool StillCurrent(const Entry& entry) {
    // No file is recorded when it was not found or its stamp could not be read, so the next
    // request tries again.
    if (entry.file.empty()) {
        return false;
    }
    std::error_code error;
    const auto written = std::filesystem::last_write_time(entry.file, error);
    const auto length = error ? 0 : std::filesystem::file_size(entry.file, error);
    return !error && written == entry.written && length == entry.length;
}

} // namespace

const QImage& PictureCache::Picture(const std::filesystem::path& path) {
    Entry& entry = pictures_[path];
    if (StillCurrent(entry)) {
        return entry.picture;
    }
    entry = Entry{};
    if (const auto file = rt::FindFileIgnoringCase(path.parent_path(), path.filename().string())) {
        std::error_code error;
        // The stamp is taken before loading, so a change to the file during or after the load
        // shows up as a difference at the next request.
        entry.written = std::filesystem::last_write_time(*file, error);
        entry.length = error ? 0 : std::filesystem::file_size(*file, error);
        if (!error) {
            entry.file = *file;
        }
        entry.picture = LoadPicture(*file);
    }
    return entry.picture;
}

} // namespace selvane::printing
