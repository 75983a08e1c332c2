/*
 * Recognises a picture by its first bytes and reads its pixel size and resolution from the
 * headers, without decoding the image. ReadImageInfo picks the reader for the format and then
 * applies one check to whatever it returns. The readers test the data's length before they use the
 * byte helpers, which do no bounds checks themselves.
 */
#include "platform/workbook/ImageInfo.h"

namespace selvane::workbook {

namespace {

std::uint32_t BigEndian16(std::span<const std::uint8_t> d, std::size_t at) {
    return (static_cast<std::uint32_t>(d[at]) << 8) | d[at + 1];
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> d, std::size_t at) {
    return (BigEndian16(d, at) << 16) | BigEndian16(d, at + 2);
}

std::uint32_t LittleEndian16(std::span<const std::uint8_t> d, std::size_t at) {
    return d[at] | (static_cast<std::uint32_t>(d[at + 1]) << 8);
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> d, std::size_t at) {
    return LittleEndian16(d, at) | (LittleEndian16(d, at + 2) << 16);
}

// PNG: the IHDR chunk gives the size, an optional pHYs chunk the resolution in pixels per metre.
std::optional<ImageInfo> ReadPng(std::span<const std::uint8_t> d) {
    // The signature takes 8 bytes and the chunk length 4, so the first chunk's type stands at 12,
    // its width at 16 and its height at 20.
    if (d.size() < 24 || BigEndian32(d, 12) != 0x49484452) { // "IHDR"
        return std::nullopt;
    }
    ImageInfo info{ImageType::Png, BigEndian32(d, 16), BigEndian32(d, 20)};
    std::size_t at = 8;
    while (at + 8 <= d.size()) {
        const std::uint32_t length = BigEndian32(d, at);
        const std::uint32_t type = BigEndian32(d, at + 4);
        if (type == 0x70485973 && at + 17 <= d.size() && d[at + 16] == 1) { // "pHYs", unit: metre
            // There are 0.0254 metres to an inch: 2835 pixels per metre give about 72 dpi.
            info.dpiX = BigEndian32(d, at + 8) * 0.0254;
            info.dpiY = BigEndian32(d, at + 12) * 0.0254;
        }
        // A length greater than the whole data cannot be right; the walk ends, and the size
        // already read is kept.
        if (type == 0x49454E44 || length > d.size()) { // "IEND"
            break;
        }
        // The 12 bytes are the length, type and checksum fields, which the chunk's length does not
        // count.
        at += 12 + static_cast<std::size_t>(length);
    }
    return info;
}

// JPEG: the size from the first start-of-frame segment, the resolution from a JFIF header.
std::optional<ImageInfo> ReadJpeg(std::span<const std::uint8_t> d) {
    ImageInfo info{ImageType::Jpeg, 0, 0};
    // Segments begin after the two-byte start marker.
    std::size_t at = 2;
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = d[at + 1];
        const std::uint32_t length = BigEndian16(d, at + 2);
        if (marker == 0xE0 && at + 16 <= d.size() && d[at + 4] == 'J' && d[at + 5] == 'F') {
            const std::uint8_t units = d[at + 11];
            // Unit 1 is dots per inch and 2 dots per centimetre, so 2.54 converts; any other unit
            // leaves the default 96 dpi.
            const double scale = units == 1 ? 1.0 : units == 2 ? 2.54 : 0.0;
            if (scale > 0 && BigEndian16(d, at + 12) > 0 && BigEndian16(d, at + 14) > 0) {
                info.dpiX = BigEndian16(d, at + 12) * scale;
                info.dpiY = BigEndian16(d, at + 14) * scale;
            }
        }
        // C4, C8 and CC lie in the same range but start no frame: they are Huffman tables, a
        // reserved marker and arithmetic coding conditions.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && at + 9 <= d.size()) {
            info.heightPixels = BigEndian16(d, at + 5);
            info.widthPixels = BigEndian16(d, at + 7);
            // Reading stops at the frame, so a resolution counts only if its header came before.
            return info;
        }
        // The length includes its own two bytes but not the marker's, and even a length of 0 moves
        // forward.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

// BMP: the size from the information header; the resolution is taken as the screen's 96 dpi.
std::optional<ImageInfo> ReadBmp(std::span<const std::uint8_t> d) {
    if (d.size() < 26) {
        return std::nullopt;
    }
    // A negative height marks rows stored from the top down; only its size matters here. Negating
    // in 64 bits also covers the lowest 32-bit value, which has no positive counterpart.
    const auto height = static_cast<std::int32_t>(LittleEndian32(d, 22));
    return ImageInfo{ImageType::Bmp, LittleEndian32(d, 18),
                     static_cast<std::uint32_t>(height < 0 ? -static_cast<std::int64_t>(height) : height)};
}

// Takes the size of the logical screen from the file header, not that of a single frame, and keeps
// the default 96 dpi.
std::optional<ImageInfo> ReadGif(std::span<const std::uint8_t> d) {
    if (d.size() < 10) {
        return std::nullopt;
    }
    return ImageInfo{ImageType::Gif, LittleEndian16(d, 6), LittleEndian16(d, 8)};
}

} // namespace

std::optional<ImageInfo> ReadImageInfo(std::span<const std::uint8_t> d) {
    std::optional<ImageInfo> info;
    if (d.size() >= 8 && d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G') {
        info = ReadPng(d);
    } else if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        info = ReadJpeg(d);
    } else if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') {
        info = ReadBmp(d);
    } else if (d.size() >= 6 && d[0] == 'G' && d[1] == 'I' && d[2] == 'F') {
        info = ReadGif(d);
    }
    // Callers can divide by the size and resolution of any result, since zeros are refused here,
    // including a zero resolution from a PNG's pHYs chunk.
    if (!info || info->widthPixels == 0 || info->heightPixels == 0 || info->dpiX <= 0 || info->dpiY <= 0) {
        return std::nullopt;
    }
    return info;
}

std::string ImageExtension(ImageType type) {
    switch (type) {
    case ImageType::Png:
        return "png";
    case ImageType::Jpeg:
        return "jpeg";
    case ImageType::Bmp:
        return "bmp";
    case ImageType::Gif:
        return "gif";
    }
    return "png";
}

} // namespace selvane::workbook
