#pragma once

#include <QImage>

#include <filesystem>

namespace selvane::printing {

// The picture in a file, its format read from its content (the colour logo keeps a name of its own), the
// file name matched without regard to case within its folder. A missing or unreadable file gives a null
// image.
QImage LoadPicture(const std::filesystem::path& path);

} // namespace selvane::printing
