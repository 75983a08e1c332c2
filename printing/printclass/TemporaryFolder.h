#pragma once

#include <filesystem>

namespace selvane::printing {

// The program's temporary folder, where the preview pages and the documents on their way to a printer
// are written: the environment variable TEMP, else the system temporary folder.
std::filesystem::path TemporaryFolder();

} // namespace selvane::printing
