#pragma once
// What the report unit chooser lists and saves: a line per unit of the project's unit file with its
// Selected flag as a tick, the series button of the project's defaults, and the ticks written back into
// the unit file.

#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace selvane::reports {

// One line of the chooser: its text, the unit file record it stands for (from 1), that record's tag
// (without blanks at its ends), the tick, and the tick as the unit file held it when the line was listed or
// its tick last saved.
struct ChooserLine {
    std::string text;
    std::size_t recordNumber = 0;
    std::string unitTag;
    bool checked = false;
    bool listed = false;
};

// The line of a unit, in fixed columns: tag (12 characters), series (5), range (2), size code (2), the
// design ("Standard" or "District Cooling") and coil ("Cooling Only" or "Cooling + Heating") texts and
// the design air flow as a general number, "." as the decimal sign.
std::string ChooserLineText(const engine::UnitRecord& unit);

// The lines of the project's units in file order: one for each record of design "Std" or "DC", ticked
// when its Selected flag is set. A missing unit file gives no lines and is not created; `notice` names a
// cut-off record at the end of the file (it is not listed).
struct ChooserList {
    std::vector<ChooserLine> lines;
    std::string notice;
};
ChooserList LoadChooserLines(const engine::ProjectFiles& project);

// The series buttons shown: those whose code one of the records 1 to 4 of the defaults file names. A
// missing defaults file shows none and is not created.
struct SeriesButtons {
    bool QBRA = false;
    bool QDRU = false;
    bool ZOLT = false;
    bool KRVE = false;
};
SeriesButtons ChooserSeriesButtons(const engine::ProjectFiles& project);

// Writes the tick of each line whose tick the engineer changed (`checked` differs from `listed`) into the
// Selected flag of its record (-1 ticked, 0 not), and then takes it as the line's `listed` tick. A tick
// the engineer left as listed is not written, so that another copy of the program's change of it since
// stays. Only those two bytes of a record change, every other byte of the file stays, and the file is
// replaced in one step (a failure leaves it as it was). Nothing is written when no flag changes. Throws
// ReportError, writing nothing, when the record of a line to write no longer carries its tag (the file
// changed since the lines were loaded). Reads and writes under the project's lock (engine::ProjectLock),
// which it takes.
void SaveChooserTicks(const engine::ProjectFiles& project, std::vector<ChooserLine>& lines);

} // namespace selvane::reports
