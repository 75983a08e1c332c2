// Feeds any bytes to the .xls reader as a file: it must end in a workbook or a WorkbookError, within the
// reader's bounds. Start its corpus with the .xls files of tests/fixtures/workbook.
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/fixtures/ScratchPath.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

// libgsf loses some hundred bytes of the directory of a damaged compound file inside gsf_infile_msole_new,
// although the reader frees every object it is given. libgsf and glib are the system's libraries, not
// instrumented: the sanitizer's unwinding stops in glib's allocator, so that such a leak shows no more of
// its stack than glib. Leaks of what glib allocates are not reported therefore; those of what our own code
// allocates are.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const selvane::testing::ScratchPath scratch("selvane_fuzz", ".xls");
    const std::filesystem::path& file = scratch.Path();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        selvane::workbook::ReadXls(file);
    } catch (const selvane::workbook::WorkbookError&) {
    }
    return 0;
}
