/*
 * Resolves a drawing's file name to a path in the program folder's Drawings subfolder, leaving the
 * matching to the runtime helper.
 */
#include "printing/dimensions/DrawingFile.h"

#include "platform/runtime/FileInFolder.h"

namespace selvane::printing {

std::optional<std::filesystem::path> FindDrawingFile(const std::filesystem::path& programFolder,
                                                     std::string_view name) {
    return rt::FindFileIgnoringCase(programFolder / "Drawings", name);
}

} // namespace selvane::printing
