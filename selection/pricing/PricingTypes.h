#pragma once
// What the list-price procedures read and what they produce.

#include "engine/records/TypeCode.h"
#include "platform/runtime/Text.h"
#include "selection/options/CheckList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// The rules a region prices the items of a unit by. Regions U and R: the tables of items of its series
// (QBRA, QDRU, ZOLT; KRVE options by range), prices from opt and sqs. Region E: prices from optEU and sqsEU,
// a QDRU unit by the QDRU tables, a KRVE unit's options by range, every other series by one table; its
// standard motor enclosure and its copper fin are its own.
enum class PriceBook { RegionsUR, RegionE };

// The book of a region code: "E" (blanks around it ignored) region E, any other code that of regions U and R.
inline PriceBook PriceBookOf(std::string_view regionCode) {
    return rt::Trim(regionCode) == "E" ? PriceBook::RegionE : PriceBook::RegionsUR;
}

// The book a region prices its units' options and special requests by: "U" and "R" theirs, "E" its own;
// none for any other code ("G", "S", an empty one), where they keep the prices they hold.
inline std::optional<PriceBook> ItemPriceBook(std::string_view regionCode) {
    const std::string region = rt::Trim(regionCode);
    if (region == "U" || region == "R") {
        return PriceBook::RegionsUR;
    }
    if (region == "E") {
        return PriceBook::RegionE;
    }
    return std::nullopt;
}

// The tables a book prices options and special requests from: opt and sqs, in region E optEU and sqsEU.
struct ItemTables {
    const char* options;
    const char* specialRequests;
};
inline ItemTables ItemTablesOf(PriceBook book) {
    return book == PriceBook::RegionE ? ItemTables{"optEU", "sqsEU"} : ItemTables{"opt", "sqs"};
}

// A region code whose unit windows price by the book: "E", or "U" for the book of regions U and R.
inline std::string_view RegionCodeOf(PriceBook book) {
    return book == PriceBook::RegionE ? "E" : "U";
}

// The members of the unit record the pricing reads.
struct PricedUnit {
    std::string series;   // series code, "QBRA"
    std::string model;    // size code, names the price column
    std::string coilType; // "CC" cooling only, "HC" cooling and heating
    std::string range;    // range code of the record (KRVE option rows)
    int rows = 0;         // coil rows
    bool opt1 = false;    // Opt1: QBRA and QDRU "Extended Drain Pan"
    bool opt2 = false;    // Opt2: QBRA "6mm Nylon Filter media with Rail"
};

// What the window contributes: its unit type, range and power supply choices and its two lists.
struct PriceChoices {
    std::string typeCode;  // "ST" or "DC" (UnitTypeCode)
    std::string rangeCode; // first two characters of the range box
    int hz = 0;            // mains frequency of the power-supply box
    const CheckList& options;
    const CheckList& specialRequests;
};

// The running totals of the options and special requests of the last calculation (kept as Currency, four
// decimals); the unit windows show the unit's own price texts.
struct RunningTotals {
    double optionPriceTotal = 0.0;
    double sqPriceTotal = 0.0;

    bool operator==(const RunningTotals&) const = default;
};

// What a pricing found no price for (no row, no price for the size, a Null price), each counted as 0 and
// named for the engineer: "option F1", "special request "Heater"".
using MissingPrices = std::vector<std::string>;

// The price texts for UnitMLP, OptMLP and SQMlp, and the running totals of the items priced.
struct ListPrices {
    std::string unitMLP;
    std::string optMLP;
    std::string sqMLP;
    RunningTotals totals;
};

// The type code of the unit window's type box: "ST" for "Standard", "DC" for any other text.
inline std::string UnitTypeCode(const std::string& unitTypeText) {
    return engine::TypeCodeOf(unitTypeText).value_or("DC");
}

} // namespace selvane::selection
