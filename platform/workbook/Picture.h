#pragma once

#include "platform/workbook/Address.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace selvane::workbook {

// A picture placed on a sheet and saved with the workbook: the picture file's bytes, its top left
// corner as an anchor cell with an offset from that cell's top left corner, and its size. Offsets and
// sizes are in points; a saved workbook keeps them to the screen pixel (0.75 point).
struct Picture {
    std::string fileName; // the picture file's name, kept as its description
    std::vector<std::uint8_t> data;
    CellAddress anchor;
    double offsetX = 0;
    double offsetY = 0;
    double width = 0;
    double height = 0;
};

// A picture from a file, at its natural size, anchored at A1. Throws WorkbookError naming the file when
// it cannot be read or is no PNG, JPEG, BMP or GIF picture.
Picture LoadPicture(const std::filesystem::path& file);

} // namespace selvane::workbook
