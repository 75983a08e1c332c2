#pragma once

#include <filesystem>

namespace selvane::desktop {

// Opens a written document (a workbook, a PDF) with the desktop's program for it, for the engineer to
// read. Nothing happens while the environment variable SELVANE_NO_OPEN is "1" (tests, unattended runs).
// False when the desktop could not open it (the caller then says where it was written).
bool OpenDocument(const std::filesystem::path& path);

} // namespace selvane::desktop
