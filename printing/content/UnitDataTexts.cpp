/*
 * Translates the codes and option flags of a unit record into the wording of the Unit Data block.
 * UnitDataOf fills the texts one by one; the arrangement, fins, filter media and filter rail each
 * have a function that branches on the series. Range codes are compared without their trailing
 * blanks, while members printed as stored keep them. An unknown code gives an empty text, not an
 * error.
 */
#include "printing/content/UnitDataTexts.h"

#include "platform/runtime/Text.h"
#include "printing/content/HeaderMaterial.h"
#include "printing/content/SheetUnit.h"

#include <array>

namespace selvane::printing {

namespace {

using selection::Series;

struct Arrangement {
    std::string_view range;
    std::string_view text;
};

constexpr std::array<Arrangement, 4> kCoilSeriesArrangements{{
    {"CB", "Ceiling Concealed with Back Plenum"},
    {"CE", "Ceiling Exposed"},
    {"VC", "Vertical Concealed"},
    {"VE", "Vertical Exposed"},
}};

// These are range codes: "CC" is a cassette here, whereas the "CC" of CoilType means a
// cooling-only coil.
constexpr std::array<Arrangement, 4> kKrveArrangements{{
    {"CC", "Cassette"},
    {"HW", "High Wall"},
    {"FM", "Floor Mounted"},
    {"CM", "Ceiling Mounted"},
}};

// The match is exact, so the caller has to remove trailing blanks from the range first. A range
// outside the table gives "".
template <std::size_t N> std::string Lookup(const std::array<Arrangement, N>& table, std::string_view range) {
    for (const Arrangement& row : table) {
        if (row.range == range) {
            return std::string(row.text);
        }
    }
    return "";
}

// KRVE sizes "30" and "24" have the 7 mm coil; the cassette of those sizes has 16 fins per inch.
bool IsKrveSevenMillimetreSize(const engine::UnitRecord& unit) {
    // Both sizes fill the two characters of the member, so the padded text can be compared as it
    // is.
    const std::string model = AsStored(unit.model, stored::kModel);
    return SheetSeries(unit) == Series::KRVE && (model == "30" || model == "24");
}

std::string Fins(const engine::UnitRecord& unit) {
    if (SheetSeries(unit) != Series::KRVE) {
        return std::to_string(unit.FPI);
    }
    // For KRVE the stored FPI is not used. Size "30" with range "CC" gives 16; size "30" with
    // "HW", or another size with "CC", gives 14.
    return IsKrveSevenMillimetreSize(unit) && rt::RTrim(unit.range) == "CC" ? "16" : "14";
}

} // namespace

std::string ArrangementText(std::string_view series, std::string_view range) {
    const std::string code = rt::RTrim(range);
    switch (selection::SeriesFromCode(rt::RTrim(series))) {
    case Series::QBRA:
    case Series::QDRU:
    case Series::ZOLT:
        return Lookup(kCoilSeriesArrangements, code);
    case Series::KRVE:
        return Lookup(kKrveArrangements, code);
    case Series::Other:
        break;
    }
    return "";
}

std::string FilterMediaText(const engine::UnitRecord& unit) {
    switch (SheetSeries(unit)) {
    case Series::QBRA:
        if (rt::RTrim(unit.range) != "CB") {
            return "Nylon";
        }
        // Opt2 is asked first and wins: with Opt2 and Opt4 both set the text is "Nylon", with Opt4
        // alone "Aluminum".
        return Opt(unit, 2) ? "Nylon" : Opt(unit, 4) ? "Aluminum" : "N/A";
    case Series::QDRU:
        return Opt(unit, 2) ? "Aluminum" : "N/A";
    default:
        return "";
    }
}

std::string FilterRailText(const engine::UnitRecord& unit) {
    switch (SheetSeries(unit)) {
    case Series::QBRA:
        // Opt2 settles the rail before Opt3 and Opt4 are looked at, the same precedence as in the
        // filter media. A "CB" unit with Opt2 and Opt4 therefore gets "8mm", with Opt4 alone
        // "27mm".
        if (rt::RTrim(unit.range) != "CB" || Opt(unit, 2)) {
            return "8mm";
        }
        return Opt(unit, 4) || Opt(unit, 3) ? "27mm" : "8mm";
    case Series::QDRU:
        return Opt(unit, 2) ? "25mm" : "27mm";
    case Series::ZOLT:
        return Opt(unit, 9) || Opt(unit, 10) ? "8mm" : "25mm";
    default:
        return "";
    }
}

UnitDataTexts UnitDataOf(const engine::UnitRecord& unit, const std::filesystem::path& programFolder) {
    const bool krve = SheetSeries(unit) == Series::KRVE;
    UnitDataTexts texts;
    texts.fcuRange = rt::RTrim(unit.Type) == "DC" ? "District Cooling" : "Standard";
    texts.arrangement = ArrangementText(unit.series, unit.range);
    texts.tubeDiameter = IsKrveSevenMillimetreSize(unit) ? "7mm" : "3/8\"";
    texts.modelSize = AsStored(unit.model, stored::kModel);
    texts.inlet = AsStored(unit.Inlet, stored::kInlet);
    texts.finsAndRows = Fins(unit) + " / " + std::to_string(unit.rows);
    texts.fanPlenum = rt::RTrim(unit.range) == "CB" ? "Yes" : "N/A";
    texts.filterMedia = FilterMediaText(unit);
    // A database error raised here is not caught, so the caller then gets no texts at all, not a
    // partly filled set.
    texts.headerMaterial = HeaderMaterialText(unit, programFolder);
    texts.fansAndMotors = AsStored(unit.FanMotor, stored::kFanMotor);
    texts.filterRail = FilterRailText(unit);
    texts.coilConnection = krve ? "N/A" : AsStored(unit.Hand, stored::kHand);
    return texts;
}

} // namespace selvane::printing
