#pragma once

#include "platform/db/Database.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace selvane::accessories {

// One thermostat line of the controls window: its fixed part designation and description, the quantity the
// engineer types, and the unit MLP and total the window shows.
struct ThermostatLine {
    std::string model;
    std::string description;
    std::string quantity;
    std::string unitMLP;
    std::string total;

    friend bool operator==(const ThermostatLine&, const ThermostatLine&) = default;
};

inline constexpr std::size_t kThermostatLines = 6;
using ThermostatLines = std::array<ThermostatLine, kThermostatLines>;

// The six lines with their part designations (the `model` of rows 0 to 5 of the controls table) and
// descriptions, quantities and prices empty.
ThermostatLines EmptyThermostatLines();

// The unit list prices of one row of the controls table by quantity band: 1-99, 100-499, 500-999, 1000 on.
struct BandPrices {
    double u1 = 0.0;
    double u100 = 0.0;
    double u500 = 0.0;
    double u1000 = 0.0;
};

// The rows of the controls table of the product database, in the table's order. Throws db::DbError.
std::vector<BandPrices> ReadControlsPrices(db::Connection& products);

// Prices line i from row i by the leading number q of its quantity: q = 0 (an empty box too) empties its
// unit MLP and total, a q in a band takes that band's price ("##,##0.00") and computes the total, any other
// q (negative, fractional between the bands) leaves the line as it is. A line without a row is left as it
// is too; the text returned names those lines ("" when every line has its row).
std::string PriceThermostatLines(ThermostatLines& lines, const std::vector<BandPrices>& rows);

// PriceThermostatLines with the rows of the controls table of the product database FCU.dat in
// `programFolder`. A database that cannot be read leaves every line as it is, and the text says so.
std::string PriceThermostatLinesFrom(ThermostatLines& lines, const std::filesystem::path& programFolder);

// Sets a line's unit MLP; when its quantity's leading number is above 0 the total becomes unit MLP (group
// separators allowed) x that number, "#####0.00".
void SetUnitMLP(ThermostatLine& line, std::string unitMLP);

// The sum of the leading numbers of the six totals, and as the grand total shows it ("#####0.00").
double ThermostatTotal(const ThermostatLines& lines);
std::string GrandTotalText(const ThermostatLines& lines);

} // namespace selvane::accessories
