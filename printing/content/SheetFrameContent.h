#pragma once
// What the frame of the performance data sheet prints for a unit, apart from where it prints it.

#include "engine/records/UnitRecord.h"

#include <optional>
#include <string>

namespace selvane::printing {

// The speed block of the offered air flow and duties, chosen by the trimmed Speed in upper case: "HIGH",
// "MEDIUM" or "MID", "LOW"; nothing for any other speed.
std::optional<engine::SpeedPerformance> OfferedPerformance(const engine::UnitRecord& unit);

// The list price of the summary row: nothing when the trimmed UnitMLP is "SQ" (the sheet then prints
// UnitMLP as stored), else the sum of UnitMLP, OptMLP and SQMlp (each read as the number its text begins
// with) formatted "##,##0.00".
std::optional<std::string> SummaryPriceText(const engine::UnitRecord& unit);

// The configuration note of the footer, chosen by the trimmed range; "" for the KRVE ranges.
std::string ConfigurationNote(const engine::UnitRecord& unit);

// The mark picture at the foot of the sheet and its box (inches); nothing for KRVE and ZOLT.
struct MarkPicture {
    std::string file;
    float left;
    float top;
    float width;
    float height;
};
std::optional<MarkPicture> FooterMark(const engine::UnitRecord& unit);

// "Version  :  3 : 0 : 0".
std::string VersionLine(int major, int minor, int revision);

} // namespace selvane::printing
