#pragma once
// The price summary of a project: one row per unit selected for reports, with its air flows, ESP, model
// designation, list prices, quantity and totals, on the sheet "Summary".

#include "engine/records/UnitRecord.h"
#include "reports/ReportSetUp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// The sheet row of the first unit; the n-th selected unit fills row kFirstUnitRow + n - 1.
inline constexpr std::uint32_t kFirstUnitRow = 7;

// A unit takes part in the summary when its tag and series were written (their first byte is no zero
// byte) and its Selected flag is set.
bool TakesPartInSummary(const engine::UnitRecord& unit);

// The offered air flow of a unit: the rated air flow at its fan speed ("High" or "high", "Medium" or
// "mid", "Low" or "low", compared without blanks at the ends); nothing for any other speed text.
std::optional<double> OfferedAirFlow(const engine::UnitRecord& unit);

// The price summary of the units in file order, for the project of that name (written into the title as
// the project record stores it, 30 characters). Throws ReportError when the logo is missing.
ReportWorkbook PriceSummaryWorkbook(const std::vector<engine::UnitRecord>& units,
                                    std::string_view projectName, const std::filesystem::path& programFolder);

// What writing a report gave: the file written, and what the engineer should know of the project's files
// (a unit file ending in a cut-off record, which took no part), "" when nothing.
struct WrittenReport {
    std::filesystem::path file;
    std::string notice;
};

// Writes the price summary of the project's unit file (a missing file counts as one without units and is
// not created) into the Reports folder. Throws ReportError saying what failed; no file is written then.
WrittenReport PriceForm(const std::filesystem::path& programFolder, std::string_view projectName);

} // namespace selvane::reports
