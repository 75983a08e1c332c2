/*
 * Works out the unit-dependent parts of the sheet's frame: the offered performance, the summary
 * price, the configuration note, the mark picture and the version line. Each function reads what
 * it needs from its arguments and shares no state with the others. An empty optional tells the
 * caller that there is nothing to print from here.
 */
#include "printing/content/SheetFrameContent.h"

#include "printing/content/SheetSpeed.h"
#include "printing/content/SheetUnit.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::printing {

std::optional<engine::SpeedPerformance> OfferedPerformance(const engine::UnitRecord& unit) {
    const auto speed = SheetSpeed(unit.Speed, SpeedSpelling::AnyCase);
    if (!speed) {
        return std::nullopt;
    }
    switch (*speed) {
    case selection::FanSpeed::High:
        return unit.CoolHigh;
    case selection::FanSpeed::Medium:
        return unit.CoolMedium;
    case selection::FanSpeed::Low:
        return unit.CoolLow;
    }
    return std::nullopt;
}

std::optional<std::string> SummaryPriceText(const engine::UnitRecord& unit) {
    if (rt::Trim(unit.UnitMLP) == "SQ") {
        return std::nullopt;
    }
    // Texts of "1200", "300" and "50" add up to 1550 and print as "1,550.00".
    return rt::Format(rt::Val(unit.UnitMLP) + rt::Val(unit.OptMLP) + rt::Val(unit.SQMlp), "##,##0.00");
}

std::string ConfigurationNote(const engine::UnitRecord& unit) {
    const std::string range = rt::Trim(unit.range);
    const bool filterOption = Opt(unit, 2) || Opt(unit, 4); // nylon or aluminium filter media
    // All three conditions are needed for the selected-configuration note; a "CB" unit that misses
    // one falls through to the standard note below.
    if (range == "CB" && filterOption && static_cast<bool>(unit.FilterPressure)) {
        return " [ Performance are based upon selected configuration ] ";
    }
    if (range == "CB" || range == "CE" || range == "VC" || range == "VE") {
        return " [ Performance are based upon standard configuration ] ";
    }
    return "";
}

std::optional<MarkPicture> FooterMark(const engine::UnitRecord& unit) {
    const std::string series = rt::Trim(unit.series);
    // The right edge is 6.89 + 0.805 = 7.695, and the small box reaches the same edge with 7.09 +
    // 0.605. Moving or resizing one box means adjusting the other.
    const MarkPicture large{"eu1.bmp", 6.89F, 10.54F, 0.805F, 0.72F};
    if (series == "QBRA") {
        return large;
    }
    if (series == "QDRU") {
        // Opt5 is the QDRU option "CE MARK"; this place compares the flag with True (-1).
        // The small mark ends where the large one does, inside the page frame (at 7.7).
        return unit.Opt[4].IsTrue() ? large : MarkPicture{"eu.bmp", 7.09F, 10.54F, 0.605F, 0.4F};
    }
    return std::nullopt;
}

std::string VersionLine(int major, int minor, int revision) {
    return "Version  :  " + std::to_string(major) + " : " + std::to_string(minor) + " : " +
           std::to_string(revision);
}

} // namespace selvane::printing
