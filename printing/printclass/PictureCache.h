#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <map>

namespace selvane::printing {

// The pictures of the sheets of one print job, each read from its file once: every sheet draws the same
// image, so that a PDF file holds a picture once however many pages show it. A file changed since it was
// read (another time or length) is read again.
class PictureCache {
public:
    // The picture of `path` as LoadPicture reads it (a null image for a missing or unreadable file).
    const QImage& Picture(const std::filesystem::path& path);
    // Forgets every picture: the next job reads the files again.
    void Clear() { pictures_.clear(); }

private:
    struct Entry {
        std::filesystem::path file; // the file found for the path, "" when none was
        std::filesystem::file_time_type written;
        std::uintmax_t length = 0;
        QImage picture;
    };
    std::map<std::filesystem::path, Entry> pictures_;
};

} // namespace selvane::printing
