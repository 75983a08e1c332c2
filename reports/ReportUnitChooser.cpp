/*
 * Lists a project's units as lines with ticks and writes changed ticks back into the unit file.
 * LoadChooserLines gives each line its record number and tag; SaveChooserTicks later uses both to
 * find the record again and to make sure it is still the same unit. A line's `checked` and
 * `listed` ticks start out equal, and a difference between them marks it for saving.
 */
#include "reports/ReportUnitChooser.h"

#include "engine/records/FixedText.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "reports/ReportCells.h"
#include "reports/ReportError.h"

#include <cstdint>

namespace selvane::reports {

using engine::UnitRecord;

namespace {

constexpr std::size_t kSeriesWidth = 5;
constexpr std::size_t kRangeWidth = 2;
constexpr std::size_t kModelWidth = 2;

constexpr std::string_view kStandard = "Standard         ";
constexpr std::string_view kDistrictCooling = "District Cooling";
constexpr std::string_view kCoolingOnly = "Cooling Only         ";
constexpr std::string_view kCoolingAndHeating = "Cooling + Heating ";

// Records 1 to 4 of the defaults file name the project's series.
constexpr std::size_t kDefaultsRecordsRead = 4;

// `Selected` is the last member of the unit record: an Integer in its last two bytes.
constexpr std::size_t kSelectedOffset = UnitRecord::kRecordLength - sizeof(std::int16_t);

bool IsListedDesign(const std::string& type) {
    return type == "Std" || type == "DC";
}

} // namespace

std::string ChooserLineText(const UnitRecord& unit) {
    const bool standard = unit.Type == "Std";
    std::string line = StoredText(unit.unitTag, UnitRecord::kUnitTagWidth);
    line += "  " + StoredText(unit.series, kSeriesWidth);
    line += "      " + StoredText(unit.range, kRangeWidth);
    line += "      " + StoredText(unit.model, kModelWidth);
    line += "       ";
    line += standard ? kStandard : kDistrictCooling;
    line += "     ";
    // Heating shows only for design "Std" with a coil type other than "CC"; a "DC" unit is listed
    // as cooling only whatever its coil type.
    line += standard && unit.CoilType != "CC" ? kCoolingAndHeating : kCoolingOnly;
    line += "     " + rt::CStr(unit.AFR);
    return line;
}

ChooserList LoadChooserLines(const engine::ProjectFiles& project) {
    const engine::UnitFileContents contents = engine::ReadUnitFile(project);
    ChooserList list;
    list.notice = contents.damagedTailMessage;
    for (std::size_t k = 0; k < contents.records.size(); ++k) {
        const UnitRecord& unit = contents.records[k];
        if (IsListedDesign(unit.Type)) {
            const bool selected = static_cast<bool>(unit.Selected);
            // The number counts every record, including those not listed, so it still leads to the
            // right place in the file: if record 2 is skipped, the next line carries 3.
            list.lines.push_back(
                ChooserLine{ChooserLineText(unit), k + 1, rt::Trim(unit.unitTag), selected, selected});
        }
    }
    return list;
}

SeriesButtons ChooserSeriesButtons(const engine::ProjectFiles& project) {
    const engine::RecordFile file = engine::DefaultsFile(project);
    SeriesButtons buttons;
    for (std::size_t number = 1; number <= kDefaultsRecordsRead; ++number) {
        const std::string series = rt::Trim(engine::ReadRecord<engine::DefaultsRecord>(file, number).series);
        buttons.QBRA = buttons.QBRA || series == "QBRA";
        buttons.QDRU = buttons.QDRU || series == "QDRU";
        buttons.ZOLT = buttons.ZOLT || series == "ZOLT";
        buttons.KRVE = buttons.KRVE || series == "KRVE";
    }
    return buttons;
}

void SaveChooserTicks(const engine::ProjectFiles& project, std::vector<ChooserLine>& lines) {
    // Taken before the file is read and held until it is replaced, so no other holder of the lock
    // can change it in between.
    const engine::ProjectLock lock(project);
    const std::filesystem::path path = project.UnitsPath();
    std::string contents = engine::ReadFileContents(path);
    const std::string before = contents;
    for (const ChooserLine& line : lines) {
        if (line.checked == line.listed) {
            continue;
        }
        const std::size_t start = (line.recordNumber - 1) * UnitRecord::kRecordLength;
        // The zero test comes first because `start` has wrapped around for record 0, and the
        // length test guards the substr. Record 3 starts two record lengths into the file.
        if (line.recordNumber == 0 || start + UnitRecord::kRecordLength > contents.size() ||
            rt::Trim(engine::DecodeRecord<UnitRecord>(contents.substr(start, UnitRecord::kRecordLength))
                         .unitTag) != line.unitTag) {
            // Ticks already handled in this loop changed only the copy in memory, so the file is
            // untouched here.
            throw ReportError("The file \"" + path.filename().string() +
                              "\" changed since its units were listed; the ticks were not saved.");
        }
        const std::int16_t selected = line.checked ? -1 : 0;
        const auto bits = static_cast<std::uint16_t>(selected);
        // Low byte first: -1 is stored as FF FF and 0 as 00 00.
        contents[start + kSelectedOffset] = static_cast<char>(bits & 0xFF);
        contents[start + kSelectedOffset + 1] = static_cast<char>(bits >> 8);
    }
    if (contents != before) {
        engine::ReplaceFileContents(path, contents);
    }
    // Reached only once the file is up to date; after a failure the lines keep their difference
    // and a new save tries them again.
    for (ChooserLine& line : lines) {
        line.listed = line.checked;
    }
}

} // namespace selvane::reports
