/*
 * Lays out the performance table as rows of text, each with its vertical place, caption, unit and
 * three speed columns. OutputDataOf trims the unit captions once, gathers pointers to the cooling
 * and heating speed blocks, and builds the air, cooling and, where they apply, heating groups. A
 * row takes its columns either from PerSpeed, which formats each block and checks that it was
 * rated, or from Same, which repeats one value of the unit. Number formats are fixed here, apart
 * from the cooling water flow, whose decimals depend on the unit caption.
 */
#include "printing/content/OutputDataRows.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/content/SheetUnit.h"
#include "selection/store/RatedFigures.h"

namespace selvane::printing {

namespace {

using engine::SpeedPerformance;
using Speeds = std::array<const SpeedPerformance*, 3>;

// The value of each speed block; a block the program did not rate shows as not rated.
template <typename ValueText>
std::array<std::string, 3> PerSpeed(const engine::UnitRecord& unit, const Speeds& speeds, ValueText text) {
    std::array<std::string, 3> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The rating check comes first, so `text` never formats the figures of an unrated block.
        values[i] =
            selection::IsRatedBlock(unit, *speeds[i]) ? text(*speeds[i]) : std::string(selection::kNotRated);
    }
    return values;
}

// Repeats a value that does not vary with speed. There is no rating check, so these rows show
// their value even in a column whose speed was not rated.
std::array<std::string, 3> Same(const std::string& text) {
    return {text, text, text};
}

// Both figures get one decimal: 80 and 67 give "80.0 / 67.0".
std::string Pair(double first, double second) {
    return rt::Format(first, "##0.0") + " / " + rt::Format(second, "##0.0");
}

// Two decimals are kept even for round figures: 12.5 gives "12.50".
std::string Amount(double value) {
    return rt::Format(value, "####0.00");
}

} // namespace

bool PrintsSameEspNote(const engine::UnitRecord& unit) {
    return SheetSeries(unit) != selection::Series::KRVE;
}

OutputDataRows OutputDataOf(const engine::UnitRecord& unit) {
    const engine::UnitCaptions& c = unit.unit;
    const std::string temp = rt::Trim(c.Temp);
    const std::string cap = rt::Trim(c.cap);
    const std::string wfr = rt::Trim(c.wfr);
    const std::string wpd = rt::Trim(c.wpd);
    // The order High, Medium, Low must match the columns of OutputRow::values, since PerSpeed
    // carries the index straight over. The pointers lead into `unit`, so they are good only during
    // this call.
    const Speeds cool{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    const Speeds heat{&unit.HeatHigh, &unit.HeatMedium, &unit.HeatLow};
    const std::string rows = std::to_string(unit.rows);

    OutputDataRows out;
    out.air = {
        {4.67, "Altitude", rt::Trim(c.ALT), Same(rt::CStr(unit.ALT))},
        {4.8, "Air Flow Rate", rt::Trim(c.AFR),
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return rt::CStr(engine::RoundTo(s.AFR, 0)); })},
        {4.93, "E.S.P.", rt::Trim(c.esp), Same(rt::CStr(unit.esp))},
    };
    // Water flows in litres per second keep three decimals for cooling, two for heating.
    const char* coolingFlow = wfr == "L/s" ? "##0.000" : "##0.00";
    // A cooling flow of 0.5 prints as "0.500" under the caption "L/s" and as "0.50" under any
    // other. The formatter may capture `coolingFlow` by reference because PerSpeed calls it before
    // returning.
    out.cooling = {
        {5.21, "Coil Rows", "#", Same(rows)},
        {5.34, "On Coil DB / WB", temp, Same(Pair(unit.CW.EDB, unit.CW.EWB))},
        {5.48, "Off Coil DB / WB", temp,
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return Pair(s.ldb, s.lwb); })},
        {5.62, "Total Duty", cap,
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return Amount(s.TotCap); })},
        {5.76, "Sensible Duty", cap,
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return Amount(s.SenCap); })},
        {5.9, "Enter./Leave. Water Temp.", temp,
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return Pair(s.EWT, s.LWT); })},
        {6.04, "Water Flow Rate", wfr,
         PerSpeed(unit, cool, [&](const SpeedPerformance& s) { return rt::Format(s.wfr, coolingFlow); })},
        {6.16, "Water Pressure Drop", wpd,
         PerSpeed(unit, cool, [](const SpeedPerformance& s) { return rt::Format(s.wpd, "##0.00"); })},
    };
    // These rows read the heating blocks, so a speed can be rated for cooling and still show as
    // not rated here. A change-over unit with 4 rows prints 4 for its coil; a unit with a separate
    // heating coil prints 1.
    if (HasHeatingRows(unit)) {
        // A change-over unit heats through its cooling coil; a heating coil has one row.
        out.heating = {
            {6.42, "Coil Rows", "#", Same(unit.Change ? rows : "1")},
            {6.55, "On Coil DB ", temp, Same(rt::Format(unit.HW.EDB, "##0.0"))},
            {6.69, "Off Coil DB ", temp,
             PerSpeed(unit, heat, [](const SpeedPerformance& s) { return rt::Format(s.ldb, "##0.0"); })},
            {6.82, "Total Duty", cap,
             PerSpeed(unit, heat, [](const SpeedPerformance& s) { return Amount(s.TotCap); })},
            {6.96, "Enter./Leave. Water Temp.", temp,
             PerSpeed(unit, heat, [](const SpeedPerformance& s) { return Pair(s.EWT, s.LWT); })},
            {7.1, "Water Flow Rate", wfr,
             PerSpeed(unit, heat, [](const SpeedPerformance& s) { return rt::Format(s.wfr, "##0.00"); })},
            {7.24, "Water Pressure Drop", wpd,
             PerSpeed(unit, heat, [](const SpeedPerformance& s) { return rt::Format(s.wpd, "##0.00"); })},
        };
    }
    return out;
}

} // namespace selvane::printing
