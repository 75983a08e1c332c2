/*
 * Prepares a project and an input sheet for tests of the automated selection and collects what it
 * writes. A test builds cell lists with ImperialRow, turns them into a workbook with InputWorkbook
 * and hands that to WriteSheet, which saves it and records its path in the shared state. The code
 * under test reads the path from there, so WriteSheet has to come first. Afterwards ReportFiles
 * and Bytes let the test compare the copies and the engineer's own sheet.
 */
#pragma once
// The automated selection on a temporary program folder: the demo databases, a project's defaults, an input
// sheet written through the workbook layer, and the Reports folder where the program writes its copies.

#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"
#include "selection/inputsheet/InputSheet.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace selvane::selection::testing {

class AutomatedTestBed : public UnitWindowTestBed {
public:
    // Public because tests that do not use this bed also name their project by it.
    static constexpr const char* kProject = "Tower A";

    // Writes the project to disk, then sets the state as if that project were open. The state's
    // units come from the same defaults record, so the two cannot disagree.
    explicit AutomatedTestBed(const engine::DefaultsRecord& defaults = QbraImperialVc()) {
        WriteProject(kProject, defaults);
        state.ProjectName = kProject;
        // The record's texts may carry a zero byte and filler after it; without the cut a
        // comparison with a plain unit name would fail.
        state.ProjectTempUnit = engine::TextUpToZeroByte(defaults.unit.Temp);
        state.ProjectEspUnit = engine::TextUpToZeroByte(defaults.unit.esp);
    }

    std::filesystem::path Program() const { return state.ProgramFolder; }
    std::filesystem::path Reports() const { return Program() / "Reports"; }

    // Writes the workbook as the engineer's input sheet and makes it the one Import chose.
    std::filesystem::path WriteSheet(const workbook::Workbook& book, const std::string& name = "Units.xlsx") {
        const std::filesystem::path file = Program() / name;
        workbook::SaveXlsx(book, file);
        // A second call with another name leaves the first file in place and only moves the
        // choice.
        state.InputSheetPath = file.string();
        return file;
    }

    // The files written into Reports, by name.
    std::vector<std::filesystem::path> ReportFiles() const {
        std::vector<std::filesystem::path> files;
        // The folder may not exist yet, and iterating a missing one would throw; the result is
        // then empty.
        if (std::filesystem::is_directory(Reports())) {
            for (const auto& entry : std::filesystem::directory_iterator(Reports())) {
                files.push_back(entry.path());
            }
        }
        // Directory order is unspecified, so tests can compare the list or index it only after
        // sorting.
        std::sort(files.begin(), files.end());
        return files;
    }

    static QByteArray Bytes(const std::filesystem::path& file) {
        QFile in(QString::fromStdString(file.string()));
        // A file that cannot be opened gives an empty array, just like an empty file.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

// A sheet "Units" with headings in row 6 and unit rows from 7, each cell set as given.
inline workbook::Workbook
InputWorkbook(const std::vector<std::vector<std::pair<std::uint32_t, workbook::Value>>>& rows) {
    workbook::Workbook book;
    workbook::Sheet& sheet = book.AddSheet("Units");
    sheet.SetText(workbook::MakeAddress(6, kTagColumn), "Unit Tag");
    sheet.SetText(workbook::MakeAddress(6, kAirFlowColumn), "Air Flow");
    // The first list lands in row 7, the second in row 8, directly below the headings.
    std::uint32_t row = kFirstUnitRow;
    for (const auto& cells : rows) {
        for (const auto& [column, value] : cells) {
            sheet.SetValue(workbook::MakeAddress(row, column), value);
        }
        // Counts up for an empty list as well, so passing one leaves a blank row in the sheet.
        ++row;
    }
    return book;
}

// A QBRA row in Imperial units inside every limit, changed by `changes`.
inline std::vector<std::pair<std::uint32_t, workbook::Value>>
ImperialRow(const char* tag, std::initializer_list<std::pair<std::uint32_t, workbook::Value>> changes = {}) {
    using workbook::Value;
    // The duty and water figures agree with each other: 12000 Btu/h over a rise from 45 to 55 °F
    // needs 12000 / (500 × 10) = 2.4 US gallons a minute. A test that changes one of them alone
    // gives a row that contradicts itself.
    std::vector<std::pair<std::uint32_t, Value>> cells{{kTagColumn, Value::Text(tag)},
                                                       {kLocationColumn, Value::Text("Level 1")},
                                                       {kRangeColumn, Value::Text("VC")},
                                                       {kAirFlowColumn, Value::Number(400)},
                                                       {kEspColumn, Value::Number(0)},
                                                       {kDryBulbColumn, Value::Number(80)},
                                                       {kWetBulbColumn, Value::Number(67)},
                                                       {kTotalDutyColumn, Value::Number(12000)},
                                                       {kSensibleDutyColumn, Value::Number(9000)},
                                                       {kLeavingDryBulbColumn, Value::Number(57)},
                                                       {kLeavingWetBulbColumn, Value::Number(56)},
                                                       {kEnteringWaterColumn, Value::Number(45)},
                                                       {kLeavingWaterColumn, Value::Number(55)},
                                                       {kWaterFlowColumn, Value::Number(2.4)},
                                                       {kQuantityColumn, Value::Number(2)}};
    // A change to a listed column replaces its value, so {kQuantityColumn, 5} turns the 2 into 5;
    // one for another column is added. If a column is given twice, the later change wins.
    for (const auto& change : changes) {
        // The base list names a column once and additions are searched too, so the first match is
        // the only one.
        auto same = std::find_if(cells.begin(), cells.end(),
                                 [&change](const auto& cell) { return cell.first == change.first; });
        if (same != cells.end()) {
            same->second = change.second;
        } else {
            cells.push_back(change);
        }
    }
    return cells;
}

} // namespace selvane::selection::testing
