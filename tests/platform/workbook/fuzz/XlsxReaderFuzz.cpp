// Feeds any bytes to the .xlsx reader as a file: it must end in a workbook or a WorkbookError, within the
// reader's bounds. Start its corpus with the .xlsx fixtures of tests/fixtures/workbook and the hostile workbooks.
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/fixtures/ScratchPath.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const selvane::testing::ScratchPath scratch("selvane_fuzz", ".xlsx");
    const std::filesystem::path& file = scratch.Path();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        selvane::workbook::ReadXlsx(file);
    } catch (const selvane::workbook::WorkbookError&) {
    }
    return 0;
}
