#pragma once
// An engineer's workbook read to be changed in a copy (the input sheets that the check marks and the
// automated selection walks). The file read is never written; the copy is saved as a new file: for an
// .xlsx workbook the package as read with only the changed cells patched in (XlsxPatch.h), so that the copy
// keeps everything of the engineer's workbook; for an .xls workbook the whole workbook through the writer.

#include "platform/workbook/Workbook.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::workbook {

class WorkbookCopy {
public:
    // Reads the workbook as ReadWorkbook does, with its errors.
    explicit WorkbookCopy(const std::filesystem::path& file);

    // The copy, to be changed.
    Workbook& Book() { return book_; }
    const Workbook& Book() const { return book_; }

    // Saves the copy in `folder` under a name no file has yet (WriteAsNew) and returns the path written.
    // Throws WorkbookError when it cannot be written, leaving no file behind.
    std::filesystem::path SaveAsNew(const std::filesystem::path& folder, std::string_view stem) const;

private:
    Workbook asRead_;
    Workbook book_;
    std::string package_; // the bytes of an .xlsx file as read; empty for an .xls one
};

} // namespace selvane::workbook
