// Feeds any bytes as an .xlsx input sheet to the check and the marked copy, as the check window does:
// read, check the active sheet, save the copy (which computes its formulas). Each must end or fail with a
// WorkbookError, within the bounds of the workbook layer. Start its corpus with the .xlsx fixtures of
// tests/fixtures/workbook and the hostile workbooks.
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/panel/DefaultsPanel.h"
#include "tests/fixtures/ScratchPath.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace selvane;

// The limits of the demo series in Imperial units; the wet bulb goes unchecked (it needs the databases).
// Each row is judged by the walk's rules too, for a QBRA project on the air-flow basis and the leaving-water
// side.
selection::SheetCheckSetting Setting() {
    selection::SheetCheckSetting setting;
    setting.limits.airFlow = selection::LimitPair{100, 1600};
    setting.limits.esp = selection::LimitPair{0, 0.25f};
    setting.limits.enteringWater = selection::LimitPair{40, 70};
    setting.limits.leavingWater = selection::LimitPair{45, 80};
    setting.temperatureCaption = "°F";
    setting.altitudeCaption = "Ft";
    selection::WalkSetting walk;
    walk.defaults.Units = "Imperial";
    walk.defaults.series = "QBRA";
    walk.defaults.range = "VC";
    walk.defaults.Basis = "AFR";
    walk.defaults.CW.totcapopt = "LWT";
    walk.defaults.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    setting.captions = selection::DefaultsCaptions(walk.defaults.unit);
    walk.limits.series = "QBRA";
    for (const auto& [code, minimum, maximum] :
         {std::tuple{"AFR", 100.0, 1600.0}, std::tuple{"ESP", 0.0, 0.25}, std::tuple{"EDBT", 60.0, 100.0},
          std::tuple{"EWT", 35.0, 60.0}, std::tuple{"LWT", 40.0, 70.0}, std::tuple{"WPD", 0.0, 25.0}}) {
        walk.limits.rows.emplace(code, selection::StoredLimits{minimum, maximum});
    }
    setting.walk = std::move(walk);
    return setting;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const selvane::testing::ScratchPath scratch("selvane_fuzz");
    static const selection::SheetCheckSetting setting = Setting();
    const fs::path& folder = scratch.Path();
    fs::create_directories(folder);
    const fs::path input = folder / "Input.xlsx";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const fs::path copy = folder / "Copy.xlsx";
    std::error_code ignored;
    fs::remove(copy, ignored);
    try {
        workbook::Workbook book = workbook::ReadWorkbook(input);
        selection::ValidateInputSheet(book.ActiveSheet(), setting);
        workbook::SaveXlsx(book, copy);
    } catch (const workbook::WorkbookError&) {
    }
    return 0;
}
