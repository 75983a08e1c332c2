/*
 * Prices the six thermostat lines by quantity band and adds up their totals.
 * PriceThermostatLinesFrom reads the band prices, and PriceThermostatLines matches them to the
 * lines purely by position. Figures live in the lines as text: SetUnitMLP derives a total from the
 * quantity and price texts, and ThermostatTotal reads the total texts back, so the grand total is
 * the sum of the rounded figures.
 */
#include "accessories/controls/ThermostatPrices.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

namespace selvane::accessories {

namespace {

constexpr const char* kPricePattern = "##,##0.00";
// No group separators here: ThermostatTotal reads these texts back with rt::Val, which takes the
// leading number only.
constexpr const char* kTotalPattern = "#####0.00";

struct FixedLine {
    const char* model;
    const char* description;
};

// The maker's thermostat range, in the order of the controls table's first six rows.
constexpr std::array<FixedLine, kThermostatLines> kFixedLines{{
    {"TH-CL100", "Classical Model"},
    {"TH-MF200", "Multi-function clock, backlight, remote"},
    {"TH-RC300", "Remote Control"},
    {"TH-CO110", "Cooling Only"},
    {"TH-HC220", "Heat/Cool [ 2 Pipe ]"},
    {"TH-HC240", "Heat/Cool [ 4 Pipe ]"},
}};

} // namespace

ThermostatLines EmptyThermostatLines() {
    ThermostatLines lines;
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        lines[i].model = kFixedLines[i].model;
        lines[i].description = kFixedLines[i].description;
    }
    return lines;
}

std::vector<BandPrices> ReadControlsPrices(db::Connection& products) {
    db::Recordset rows;
    db::OpenRecordset(rows, products, "Select * From controls");
    std::vector<BandPrices> prices;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        prices.push_back({rows.Field("u1").AsDouble(), rows.Field("u100").AsDouble(),
                          rows.Field("u500").AsDouble(), rows.Field("u1000").AsDouble()});
    }
    return prices;
}

void SetUnitMLP(ThermostatLine& line, std::string unitMLP) {
    line.unitMLP = std::move(unitMLP);
    const double quantity = rt::Val(line.quantity);
    if (quantity > 0.0) {
        // ParseNumber accepts group separators, so "1,250.00" with quantity 3 gives "3750.00"; a
        // text it rejects counts by its leading number.
        const double price = rt::ParseNumber(line.unitMLP).value_or(rt::Val(line.unitMLP));
        line.total = rt::Format(price * quantity, kTotalPattern);
    }
}

std::string PriceThermostatLines(ThermostatLines& lines, const std::vector<BandPrices>& rows) {
    std::string unpriced;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ThermostatLine& line = lines[i];
        if (i >= rows.size()) {
            unpriced += (unpriced.empty() ? "" : ", ") + line.model;
            continue;
        }
        const BandPrices& row = rows[i];
        // One band prices the whole quantity: 150 at a u100 of 12.5 gives "12.50" and "1875.00".
        const double q = rt::Val(line.quantity);
        if (q == 0.0) {
            line.unitMLP.clear();
            line.total.clear();
        } else if (q >= 1.0 && q <= 99.0) {
            // The total is computed from the formatted price, so it agrees with the unit MLP on
            // show: 2.346 becomes "2.35", and ten of them "23.50".
            SetUnitMLP(line, rt::Format(row.u1, kPricePattern));
        } else if (q >= 100.0 && q <= 499.0) {
            SetUnitMLP(line, rt::Format(row.u100, kPricePattern));
        } else if (q >= 500.0 && q <= 999.0) {
            SetUnitMLP(line, rt::Format(row.u500, kPricePattern));
        } else if (q > 999.0) {
            SetUnitMLP(line, rt::Format(row.u1000, kPricePattern));
        }
    }
    if (unpriced.empty()) {
        return {};
    }
    return "The controls table holds " + std::to_string(rows.size()) +
           " rows, fewer than the six thermostat lines: " + unpriced +
           " could not be priced and keep their prices.";
}

std::string PriceThermostatLinesFrom(ThermostatLines& lines, const std::filesystem::path& programFolder) {
    std::vector<BandPrices> rows;
    try {
        db::Connection products;
        db::OpenConnection(products, programFolder / "FCU.dat");
        // All rows are read before a line is touched, so a failure halfway changes no price.
        rows = ReadControlsPrices(products);
    } catch (const db::DbError& error) {
        return std::string("The thermostat prices could not be read: ") + error.what();
    }
    return PriceThermostatLines(lines, rows);
}

double ThermostatTotal(const ThermostatLines& lines) {
    double total = 0.0;
    for (const ThermostatLine& line : lines) {
        total += rt::Val(line.total);
    }
    return total;
}

std::string GrandTotalText(const ThermostatLines& lines) {
    return rt::Format(ThermostatTotal(lines), kTotalPattern);
}

} // namespace selvane::accessories
