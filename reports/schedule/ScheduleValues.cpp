/*
 * Finds the value for one cell of a unit row. Specified items come from the unit's design
 * conditions, proposed items mostly from the rating block of its fan speed. SpecifiedQuantity and
 * RatedQuantity pair a field with its decimals, and the two public value functions round that pair
 * or return an empty cell for an item without one. The speed name decides which rating block is
 * used, so the Speed column and the figures beside it agree.
 */
#include "reports/schedule/ScheduleValues.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "selection/store/RatedFigures.h"

namespace selvane::reports {

namespace {

ScheduleCell Rounded(double value, int decimals) {
    return engine::RoundTo(value, decimals);
}

// Items 2 to 12 of both lists: the value and its decimals.
struct Quantity {
    double value;
    int decimals;
};

// Item 1 has no entry because SpecifiedValue turns it into a text before coming here.
std::optional<Quantity> SpecifiedQuantity(const engine::UnitRecord& unit, int item) {
    const engine::CoilConditions& cw = unit.CW;
    switch (item) {
    case 2:
        return Quantity{unit.AFR, 0};
    case 3:
        return Quantity{cw.TotCap, 2};
    case 4:
        return Quantity{cw.SenCap, 2};
    case 5:
        return Quantity{cw.EDB, 1};
    case 6:
        return Quantity{cw.EWB, 1};
    case 7:
        return Quantity{cw.ldb, 1};
    case 8:
        return Quantity{cw.lwb, 1};
    case 9:
        return Quantity{cw.EWT, 1};
    case 10:
        return Quantity{cw.LWT, 1};
    case 11:
        return Quantity{cw.wfr, 3};
    case 12:
        return Quantity{cw.wpd, 1};
    default:
        return std::nullopt;
    }
}

// Items 5 and 6 are left out because ProposedValue answers them from the design conditions.
std::optional<Quantity> RatedQuantity(const engine::SpeedPerformance& rated, int item) {
    switch (item) {
    case 2:
        return Quantity{rated.AFR, 0};
    case 3:
        return Quantity{rated.TotCap, 2};
    case 4:
        return Quantity{rated.SenCap, 2};
    case 7:
        return Quantity{rated.ldb, 1};
    case 8:
        return Quantity{rated.lwb, 1};
    case 9:
        return Quantity{rated.EWT, 1};
    case 10:
        return Quantity{rated.LWT, 1};
    case 11:
        return Quantity{rated.wfr, 3};
    case 12:
        return Quantity{rated.wpd, 1};
    case 13:
        // Derived, not stored: with water entering at 7 and leaving at 12.5 the cell shows 5.5.
        return Quantity{rated.LWT - rated.EWT, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

std::string ScheduleSpeedName(std::string_view speed) {
    // Blanks around the stored text are dropped, but the comparison is exact in case: "Medium" is
    // known, "MEDIUM" gives an empty name.
    const std::string name = rt::Trim(speed);
    if (name == "high" || name == "High") {
        return "High";
    }
    if (name == "mid" || name == "Medium") {
        return "Medium";
    }
    if (name == "low" || name == "Low") {
        return "Low";
    }
    return "";
}

// "high" and "low" pick their records as "High" and "Low" do, like the speed name.
const engine::SpeedPerformance* ScheduleSpeedRecord(const engine::UnitRecord& unit) {
    // The result points into `unit` and is valid only as long as that record is.
    const std::string name = ScheduleSpeedName(unit.Speed);
    if (name == "High") {
        return &unit.CoolHigh;
    }
    if (name == "Medium") {
        return &unit.CoolMedium;
    }
    if (name == "Low") {
        return &unit.CoolLow;
    }
    return nullptr;
}

ScheduleCell SpecifiedValue(const engine::UnitRecord& unit, int item) {
    if (item == 1) {
        // A text, so that the decimals follow the unit of the pressure: none for Pa, two or three
        // for others. The unit is taken from the unit record itself, not from the captions of the
        // headings.
        return rt::Format(unit.esp, rt::Trim(unit.unit.esp) == "Pa" ? "#0" : "#0.00#");
    }
    const auto quantity = SpecifiedQuantity(unit, item);
    return quantity ? Rounded(quantity->value, quantity->decimals) : ScheduleCell{};
}

ScheduleCell ProposedValue(const engine::UnitRecord& unit, int item, const UnitMeasures& measures) {
    // These items do not depend on the speed, so they are answered first and appear even when the
    // speed is unknown or its block is not rated.
    switch (item) {
    case 1:
        // The stored number without rounding, whereas the specified list shows the same field as a
        // formatted text.
        return unit.esp;
    case 5: // the entering air as designed, whatever the speed
    case 6:
        return SpecifiedValue(unit, item);
    case 14:
        // The power needs ratings at every speed, a stricter test than the one for the unit's own
        // speed further down.
        return selection::IsRatedAtEverySpeed(unit) ? rt::Format(unit.Fan.kW, "0.0") : selection::kNotRated;
    case 15:
        return measures.dimensions ? ScheduleCell{*measures.dimensions} : ScheduleCell{};
    case 16:
        return measures.weight ? ScheduleCell{*measures.weight} : ScheduleCell{};
    default:
        break;
    }
    const engine::SpeedPerformance* rated = ScheduleSpeedRecord(unit);
    // An unknown speed leaves the cell empty; a known speed without a rating shows the not-rated
    // text instead.
    if (rated == nullptr) {
        return {};
    }
    if (!selection::IsRatedBlock(unit, *rated)) {
        return selection::kNotRated;
    }
    const auto quantity = RatedQuantity(*rated, item);
    return quantity ? Rounded(quantity->value, quantity->decimals) : ScheduleCell{};
}

} // namespace selvane::reports
