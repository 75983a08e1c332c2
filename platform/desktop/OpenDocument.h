#pragma once

#include <filesystem>

namespace selvane::desktop {

// Opens a written document (a workbook, a PDF) with the desktop's program for it, for the engineer to
// read, and names the file in the status bar of the program's main window first: the desktop may start its
// opener and still find no program for the file, and then only the status bar tells where it is. Nothing
// is opened while the environment variable SELVANE_NO_OPEN is "1" (tests, unattended runs).
// False when the desktop could not open it (the caller then says where it was written).
bool OpenDocument(const std::filesystem::path& path);

// Takes the "File written" line of an earlier document off the status bar. A command that writes a
// document calls it before it starts, so that the line never names an earlier file after the command
// failed: it names the file this command wrote, or nothing.
void ClearWrittenDocument();

} // namespace selvane::desktop
