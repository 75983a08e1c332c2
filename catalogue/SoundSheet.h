#pragma once
// The sound sheet: one line per unit size, fan speed and ESP with the octave-band sound power or sound
// pressure of the QBRA or QDRU series, written from row 9 into a workbook made from the sheet's template.
// The window gathers its lists and boxes into a SoundSheetRequest and shows what comes back.

#include "engine/conversion/UnitConversion.h"
#include "platform/db/Database.h"
#include "platform/workbook/Workbook.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace selvane::catalogue {

// List positions of the window's series and sound data lists.
inline constexpr int kSoundSeriesQBRA = 0, kSoundSeriesQDRU = 1;
inline constexpr int kSoundPressure = 0, kSoundPower = 1;
inline constexpr std::uint32_t kSoundSheetFirstRow = 9;

// What choosing a series puts into the window: its ranges and filters, and the ESP boxes (none for a
// list position without a series: the boxes stay).
struct SoundSeriesChoice {
    std::vector<std::string> ranges;
    std::vector<std::string> filters;
    std::optional<std::array<std::string, 3>> esps;
};
SoundSeriesChoice SoundSeriesLists(int seriesIndex);

struct SoundSheetRequest {
    int seriesIndex = kSoundSeriesQBRA; // list position of the series (QBRA 0, QDRU 1)
    std::string seriesText;             // the series list's text
    int typeIndex = -1;                 // list position of the sound data (-1: none chosen)
    std::array<std::string, 3> espTexts;
    std::string espUnit; // caption of the ESP boxes ("Pa", "in.wg")
};

enum class SoundSheetRefusal { None, EspNotNumber, EspOrder, EspOutOfRange, NoSoundData, RowsFile };

struct SoundSheetResult {
    SoundSheetRefusal refusal = SoundSheetRefusal::None;
    std::string message;                      // the refusal's message
    std::optional<workbook::Workbook> sheet;  // the sheet when nothing was refused
    std::vector<std::string> missing;         // lines whose sound rows the tables lack ("-" in the sheet)
};

struct SoundSheetData {
    const engine::ConversionTable& conversion;
    db::Connection& product; // FCU.dat
    std::filesystem::path programFolder;
};

// The databases of one sheet, opened from the program folder: the conversion table of FCU.dta and FCU.dat.
struct SoundSheetDatabases {
    engine::ConversionTable conversion;
    db::Connection product;
};
// Throws db::DbError naming a missing database or table.
SoundSheetDatabases OpenSoundSheetDatabases(const std::filesystem::path& programFolder);

// Checks the request and writes the sheet:
// - the three ESP boxes must each be wholly a number ("ESP ... is not a number"), ascending or equal
//   ("ESP is not defined in proper order. ..."); converted from the box caption into Pa they are the ESPs
//   of the sheet; QBRA takes 0 to 60 Pa only ("The provided ESP is out of range.");
// - a sound data type must be chosen ("Please select Sound Data");
// - QBRA lists the records of 3Rstd.csv of the program folder, which must be read whole, with the ESPs
//   in rotation (its own ESP field is not used); QDRU its sizes 08 to 20 at the speeds High, Medium, Low
//   and the three ESPs (63 lines, rows 9 to 71).
// C8 names the caption of the ESPs. A line holds the designation's first seven characters (series, blank, size), the speed ("high",
// "mid", "low" shown as "High", "Medium", "Low"), the ESP in the box caption and the levels: sound power
// and QDRU sound pressure slots 1 to 9 in D to L (QDRU sound pressure's D to 0.1), QBRA sound pressure
// slots 2 to 9 in D to K. A line whose rows the table lacks shows "-" in place of its levels.
// Throws workbook::WorkbookError for a missing template and db::DbError for a missing table.
SoundSheetResult MakeSoundSheet(const SoundSheetRequest& request, SoundSheetData& data);

// The template of a sheet: sound.xlt, soundPres.xlt, soundQDRU.xlt, soundPresQDRU.xlt.
std::string SoundSheetTemplate(int seriesIndex, int typeIndex);

// The message naming the lines without sound rows.
std::string MissingSoundMessage(const std::vector<std::string>& missing);

} // namespace selvane::catalogue
