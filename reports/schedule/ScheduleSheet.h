#pragma once
// The schedule sheet's contents on a sheet already set up for it: the title block and heading rows 1 to 7
// by the column plan, a row per unit from row 8, the table's borders, the notes panel under a table whose
// last unit is a QBRA unit, the note line and the protection.

#include "engine/records/UnitRecord.h"
#include "platform/workbook/Picture.h"
#include "platform/workbook/Sheet.h"
#include "reports/schedule/ScheduleColumns.h"
#include "reports/schedule/ScheduleValues.h"

#include <functional>
#include <string_view>
#include <vector>

namespace selvane::reports {

inline constexpr std::uint32_t kFirstScheduleRow = 8;
inline constexpr const char* kNotesPanelFile = "nc.bmp";
inline constexpr std::string_view kScheduleNote =
    " Note : Following continuous improvement,data is subjected to change without prior notice";

// The dimensions and weight of a unit, looked up when its row asks for them.
using MeasureUnit = std::function<UnitMeasures(const engine::UnitRecord&)>;
// The notes panel picture, asked for only when the sheet shows it.
using NotesPanel = std::function<const workbook::Picture&()>;

// Rows 1 to 7. `projectName` is written padded to 30 characters.
void WriteScheduleHeadings(workbook::Sheet& sheet, const std::vector<ScheduleColumn>& plan,
                           std::string_view projectName);

// A row per listed unit (not a record never written, and selected), in order from row 8, then the table's
// finish. `measure` is asked only when the plan has a dimension or weight column, `notesPanel` only when
// the last listed unit is a QBRA unit. Returns the row of the last unit (7 when none is listed).
std::uint32_t WriteScheduleRows(workbook::Sheet& sheet, const std::vector<ScheduleColumn>& plan,
                                const std::vector<engine::UnitRecord>& units, const MeasureUnit& measure,
                                const NotesPanel& notesPanel);

} // namespace selvane::reports
