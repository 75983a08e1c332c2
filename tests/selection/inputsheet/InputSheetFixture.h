#pragma once
// A program folder with the demo databases and a projects folder, one project's defaults written into it,
// and input sheets built in memory row by row.

#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/Sheet.h"
#include "selection/inputsheet/InputSheet.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

namespace selvane::selection::testing {

using workbook::Value;

inline Value Num(double number) {
    return Value::Number(number);
}
inline Value Txt(const char* text) {
    return Value::Text(text);
}
inline const Value kEmpty{};

// The defaults of an Imperial QBRA project; the captions and altitude are what the check reads of them.
inline engine::DefaultsRecord ImperialDefaults(const char* series = "QBRA") {
    engine::DefaultsRecord d;
    d.Units = "Imperial";
    d.series = series;
    d.range = "CB";
    d.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    return d;
}

inline engine::DefaultsRecord InternationalDefaults(const char* series = "QBRA",
                                                    const char* airFlow = "L/s") {
    engine::DefaultsRecord d = ImperialDefaults(series);
    d.Units = "International";
    d.unit = {"m", airFlow, "°C", "kW", "L/s", "kPa", "Pa"};
    return d;
}

using RowCells = std::initializer_list<std::pair<std::uint32_t, Value>>;
using CellList = std::vector<std::pair<std::uint32_t, Value>>;

// A unit row whose checked values all lie within the QBRA limits in Imperial units (400 cfm, 0.1 in.wg,
// 80 °F and 67 °F, 45 °F and 55 °F water), quantity 2; `changes` then replace or empty cells.
inline void PutImperialRow(workbook::Sheet& sheet, std::uint32_t row, RowCells changes = {}) {
    const RowCells base{
        {kTagColumn, Txt("FCU-1")},     {kRangeColumn, Txt("CB")},        {kAirFlowColumn, Num(400)},
        {kEspColumn, Num(0.1)},         {kDryBulbColumn, Num(80)},        {kWetBulbColumn, Num(67)},
        {kTotalDutyColumn, Num(12000)}, {kSensibleDutyColumn, Num(9000)}, {kEnteringWaterColumn, Num(45)},
        {kLeavingWaterColumn, Num(55)}, {kQuantityColumn, Num(2)}};
    for (const RowCells& cells : {base, changes}) {
        for (const auto& [column, value] : cells) {
            sheet.SetValue(workbook::MakeAddress(row, column), value);
        }
    }
}

class InputSheetFixture : public selvane::testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        selvane::testing::CopyBuiltProgramFiles(Folder(), {"FCU.dat", "FCU.dta"});
        std::filesystem::create_directories(Folder() / "projects");
    }

    // The project's defaults, and its header when it has none yet.
    void WriteDefaults(const engine::DefaultsRecord& defaults) const {
        const engine::ProjectFiles project(Folder() / "projects", kProject);
        if (!std::filesystem::exists(project.HeaderPath())) {
            engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
        }
        engine::WriteDefaultsRecord(project, defaults);
    }

    static constexpr const char* kProject = "Tower A";
};

} // namespace selvane::selection::testing
