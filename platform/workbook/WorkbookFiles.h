#pragma once
// Workbook files are written whole under a temporary name in their folder and take their name only when
// complete: a failed write (folder missing or not writable, disk full) throws WorkbookError saying so and
// leaves no file under the name, and an earlier file of that name intact.

#include <filesystem>
#include <functional>
#include <string_view>

namespace selvane::workbook {

// Fills the file at the path it is given; throws WorkbookError when it cannot.
using FileWriter = std::function<void(const std::filesystem::path& file)>;

// Writes the file `target`, replacing a file of that name.
void WriteReplacing(const std::filesystem::path& target, const FileWriter& write);

// Writes a new file in `folder` under a name no file has yet: `stem` + ".xlsx", else `stem` + " (2).xlsx",
// " (3)", and so on. Returns the path written. Never replaces a file, even one that appears meanwhile.
std::filesystem::path WriteAsNew(const std::filesystem::path& folder, std::string_view stem,
                                 const FileWriter& write);

} // namespace selvane::workbook
