// Feeds any bytes to the .xlsx reader as a file: it must end in a workbook or a WorkbookError, within the
// reader's bounds. Start its corpus with the .xlsx fixtures of tests/fixtures/workbook and the hostile workbooks.
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("selvane_fuzz_" + std::to_string(::getpid()) + ".xlsx");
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
