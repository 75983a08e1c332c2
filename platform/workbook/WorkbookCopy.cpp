#include "platform/workbook/WorkbookCopy.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookFiles.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxPatch.h"
#include "platform/workbook/XlsxWriter.h"

#include <fstream>
#include <iterator>

namespace selvane::workbook {

namespace fs = std::filesystem;

WorkbookCopy::WorkbookCopy(const fs::path& file) : asRead_(ReadWorkbook(file)), book_(asRead_) {
    if (rt::LCase(file.extension().string()) != ".xlsx") {
        return;
    }
    // Read after the reader has accepted the file, so that its bounds hold here too.
    std::ifstream in(file, std::ios::binary);
    package_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw WorkbookError("The workbook \"" + file.string() + "\" cannot be read again for its copy.");
    }
}

fs::path WorkbookCopy::SaveAsNew(const fs::path& folder, std::string_view stem) const {
    if (package_.empty()) {
        return SaveXlsxAsNew(book_, folder, stem);
    }
    return WriteAsNew(folder, stem, [this](const fs::path& temporary) {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(package_.data(), static_cast<std::streamsize>(package_.size()));
            out.close();
            if (!out) {
                throw WorkbookError("The workbook \"" + temporary.string() + "\" could not be written.");
            }
        }
        PatchXlsxPackage(asRead_, book_, temporary, asRead_.Origin());
    });
}

} // namespace selvane::workbook
