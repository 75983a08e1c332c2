/*
 * Reads a picture file into a Picture. The file passes three checks in turn, its size, its reading
 * and its format, and each failure throws a WorkbookError that names the file.
 */
#include "platform/workbook/Picture.h"

#include "platform/workbook/ImageInfo.h"
#include "platform/workbook/WorkbookError.h"

#include <fstream>
#include <iterator>

namespace selvane::workbook {

namespace {

constexpr std::uintmax_t kMaxPictureBytes = 32u << 20;

} // namespace

Picture LoadPicture(const std::filesystem::path& file) {
    std::error_code error;
    // The size is asked before any byte is read, so a file over the limit is refused without first
    // filling memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw WorkbookError("The picture \"" + file.string() + "\" cannot be read: " + error.message() + ".");
    }
    if (size > kMaxPictureBytes) {
        throw WorkbookError("The picture \"" + file.string() + "\" is too large to place on a sheet.");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        throw WorkbookError("The picture \"" + file.string() + "\" cannot be read.");
    }
    const std::optional<ImageInfo> info = ReadImageInfo(data);
    if (!info) {
        throw WorkbookError("The file \"" + file.string() +
                            "\" is no picture a workbook can hold (PNG, JPEG, BMP or GIF).");
    }
    Picture picture;
    picture.fileName = file.filename().string();
    picture.data = std::move(data);
    // Pixels become points at 72 to the inch, each direction by its own resolution: 192 pixels at
    // 96 dpi give 144 points.
    picture.width = info->widthPixels * 72.0 / info->dpiX;
    picture.height = info->heightPixels * 72.0 / info->dpiY;
    return picture;
}

} // namespace selvane::workbook
