#include "platform/workbook/WorkbookFiles.h"

#include "platform/runtime/FreeFileName.h"
#include "platform/workbook/WorkbookError.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace selvane::workbook {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A name in `folder` for the file being written, beside the final one so that renaming is atomic.
fs::path TemporaryPath(const fs::path& folder, std::string_view stem) {
    static unsigned counter = 0;
    return folder / ("." + std::string(stem) + "." + std::to_string(::getpid()) + "." +
                     std::to_string(++counter) + ".tmp.xlsx");
}

// Writes the whole file to a temporary path beside `target` and returns that path; on any failure removes
// it and throws.
fs::path WriteTemporary(const fs::path& target, const FileWriter& write) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) {
        throw WorkbookError("The workbook " + Quoted(target) + " cannot be written: the folder " +
                            Quoted(target.parent_path()) + " does not exist.");
    }
    const fs::path temporary = TemporaryPath(folder, target.stem().string());
    try {
        write(temporary);
    } catch (const WorkbookError& error) {
        fs::remove(temporary, ignored);
        std::string message = error.what();
        // The message names the temporary file; the engineer knows the final one.
        for (std::size_t at; (at = message.find(Quoted(temporary))) != std::string::npos;) {
            message.replace(at, Quoted(temporary).size(), Quoted(target));
        }
        throw WorkbookError(message);
    }
    return temporary;
}

} // namespace

void WriteReplacing(const fs::path& target, const FileWriter& write) {
    const fs::path temporary = WriteTemporary(target, write);
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw WorkbookError("The workbook " + Quoted(target) + " could not be written: " + error.message() +
                            ".");
    }
}

fs::path WriteAsNew(const fs::path& folder, std::string_view stem, const FileWriter& write) {
    const fs::path temporary = WriteTemporary(folder / (std::string(stem) + ".xlsx"), write);
    const rt::FreeFileName named = rt::MoveToFreeName(temporary, folder, stem, ".xlsx");
    if (named.outcome == rt::FreeFileName::Outcome::Taken) {
        return named.path;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (named.outcome == rt::FreeFileName::Outcome::Failed) {
        throw WorkbookError("The workbook " + Quoted(named.path) +
                            " could not be written: " + std::strerror(named.error) + ".");
    }
    throw WorkbookError("The folder " + Quoted(folder) + " holds too many workbooks named \"" +
                        std::string(stem) + "\" already.");
}

} // namespace selvane::workbook
