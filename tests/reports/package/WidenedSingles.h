#pragma once
// The numbers of a written workbook that are a single-precision value widened to a double
// (37.0999984741211 for the single 37.1): a figure that shows digits its single never had.

#include "tests/reports/package/PackageParts.h"

#include <string>
#include <vector>

namespace selvane::testing {

// True when `number` is exactly a single and yet needs more digits than a single's shortest decimal (nine
// significant digits at most) to be written back: the bits of a single, not the decimal it shows.
bool IsWidenedSingle(double number);

// "<sheet>!<cell> = <number>" for every number of the workbook (formula results included) that is a widened
// single, in tab and cell order.
std::vector<std::string> WidenedSingles(const PackageWorkbook& book);

} // namespace selvane::testing
