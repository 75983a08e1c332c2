#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace selvane::workbook {

enum class ImageType { Png, Jpeg, Bmp, Gif };

// What a workbook needs to know of a picture file: its type (by its content, whatever its name, so a
// logo with an unusual extension still places) and its size in pixels at its resolution.
struct ImageInfo {
    ImageType type = ImageType::Png;
    std::uint32_t widthPixels = 0;
    std::uint32_t heightPixels = 0;
    double dpiX = 96;
    double dpiY = 96;
};

// The image type and size of picture data; nothing when the data is no PNG, JPEG, BMP or GIF picture
// or its header is damaged.
std::optional<ImageInfo> ReadImageInfo(std::span<const std::uint8_t> data);

// The file extension of a type, without the point ("png", "jpeg", "bmp", "gif").
std::string ImageExtension(ImageType type);

} // namespace selvane::workbook
