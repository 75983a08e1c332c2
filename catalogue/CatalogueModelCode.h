#pragma once
// Model designations of catalogue rows. The QBRA page composes each row's designation from the model text
// of its catalogue row; the series composed from pieces (QDRU, ZOLT, KRVE) join here as CatalogueModelCode.

#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::catalogue {

// How a QBRA row table's designation of a range "CB" row is made from its model text.
enum class QbraDesignation {
    FilterThenMotor, // Standard 3 and 4 rows: the filter code, then the motor code
    FilterOnly,      // District Cooling: the filter code alone
    ARow,            // rows "A": the A-row code
};

// Filter code of a range "CB" row by filter text: "Nylon" "F1 ", "Aluminum" "F2 ", "27mm Rail" "G2 ";
// "8mm Rail" and any other text none ("").
std::string QbraFilterCode(std::string_view filterType);

// Motor code of a Standard range "CB" row by IP rating, region code and supply, as the unit designation
// composes it: IP20 " A5 L" (50 Hz) or " A6 L" (60 Hz); IP54 " B5 L" or " B6 L", in region "E" " E6 L";
// IP23 " E5 L" in region "E", else " SQ [IP23] L"; IP42 " SQ [IP42] L"; any other text none.
std::string QbraMotorCode(std::string_view ip, std::string_view regionCode, bool fiftyHz);

// A-row code by filter text: "Nylon" "A X F1 ", "Aluminum" "A X F2 ", "8mm Rail" "A X G1 ", "27mm Rail"
// "A X G2 "; any other text none.
std::string QbraARowCode(std::string_view filterType);

// The designation of a range "CB" row: with a filter code the first 18 characters of the model text, the
// code and its last 4 characters; then with a motor code the first 20 characters and the code. An A row:
// the first 14 characters, the A-row code and the last 4 characters. Without a code the text stays.
std::string QbraCatalogueDesignation(std::string_view model, QbraDesignation rule,
                                     std::string_view filterType, std::string_view ip,
                                     std::string_view regionCode, bool fiftyHz);

// The designation of a row of range CE, VC or VE: the range in characters 12 and 13 and " F1" before the
// last five characters (first 11 characters, the trimmed range, characters 14 to 17, " F1", last 5).
std::string QbraOtherRangeDesignation(std::string_view model, std::string_view range);

// What the designation reads of the catalogue window besides its arguments: the text of the coil rows
// list (the QDRU rows piece of a coil other than "CC") and whether 50 Hz is chosen (the KRVE ending).
struct DesignationWindow {
    std::string rowsText;
    bool fiftyHertz = true;
};

// The designation of `series` (trimmed: "QDRU", "ZOLT" or "KRVE"; any other gives ""):
// - QDRU: "QDRU " + size (trimmed) + " ST"|" DC" + " " + range + " " + (rows when the trimmed coil is
//   "CC", else the window's rows text) + " X " + filter code + " " + electrical code + " L";
// - ZOLT: "ZOLT SI GI " + size (trimmed) + " ST"|" DC" + " " + range + " " + rows + " Al SH X " +
//   filter code + " " + electrical code + "  L";
// - KRVE: "KRVE " + range + " " + size (as given) + " ST "|" DC " + " A5"|" A6" (50 or 60 Hz).
// The design is "ST" when the trimmed type is "Std" or "Standard" (letter case counts), else "DC". The
// range and the codes are appended as given.
std::string CatalogueModelCode(std::string_view series, std::string_view range, std::string_view size,
                               std::string_view coil, std::string_view type, std::int16_t rows,
                               std::string_view filterCode, std::string_view electricalCode,
                               const DesignationWindow& window);

// The designation with which the sound sheet labels its QDRU lines: the same composition, without a
// catalogue window (the sheet passes coil "CC" and rows 3).
std::string SheetModelCode(std::string_view series, std::string_view range, std::string_view size,
                           std::string_view coil, std::string_view type, std::int16_t rows,
                           std::string_view filterCode, std::string_view electricalCode);

} // namespace selvane::catalogue
