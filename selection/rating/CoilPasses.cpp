/*
 * Turns a unit's series, design, heating arrangement and rows into the coil to be calculated, and
 * finds that coil's water circuits. CoilPassesOf builds the fixed list for a size; CoilPassOf
 * looks in that same list by row count and composes a pass of its own only when nothing matches,
 * so a picked unit normally gets the very definition the list holds. PassCircuits then takes the
 * circuits from the geometry row or from the size tables here, depending on the pass.
 */
#include "selection/rating/CoilPasses.h"

#include "platform/runtime/Text.h"

#include <array>
#include <utility>

namespace selvane::selection {

namespace {

using CircuitsBySize = std::array<std::pair<const char*, double>, 10>;

// Circuits of pass "A" of the Standard design.
constexpr CircuitsBySize kQbraA{{{"02", 2},
                                 {"03", 2},
                                 {"04", 3},
                                 {"05", 3},
                                 {"06", 3},
                                 {"07", 4},
                                 {"08", 4},
                                 {"10", 6},
                                 {"12", 6},
                                 {"14", 6}}};
// Pass "A" of QDRU and ZOLT of the Standard design, and of ZOLT of the DC design.
constexpr CircuitsBySize kDuctedA{
    {{"08", 4}, {"10", 4}, {"12", 5}, {"14", 5}, {"16", 7}, {"18", 7}, {"20", 8}, {"", 0}, {"", 0}, {"", 0}}};
// Pass "A" of QDRU of the DC design.
constexpr CircuitsBySize kQdruDcA{
    {{"08", 2}, {"10", 2}, {"12", 3}, {"14", 4}, {"16", 4}, {"18", 4}, {"20", 5}, {"", 0}, {"", 0}, {"", 0}}};
// Pass "B" of QDRU.
constexpr CircuitsBySize kQdruB{{{"08", 5},
                                 {"10", 5},
                                 {"12", 6},
                                 {"14", 6},
                                 {"16", 9},
                                 {"18", 9},
                                 {"20", 12},
                                 {"", 0},
                                 {"", 0},
                                 {"", 0}}};

// Sizes are compared as trimmed text, so "08" matches but "8" does not. The filler entries that
// pad the shorter tables to ten hold 0, the same value a miss returns.
double CircuitsOf(const CircuitsBySize& table, std::string_view size) {
    const std::string s = rt::Trim(size);
    for (const auto& [code, circuits] : table) {
        if (s == code)
            return circuits;
    }
    return 0;
}

} // namespace

std::vector<std::string> CoilSeriesSizes(std::string_view seriesText) {
    switch (SeriesFromCode(seriesText)) {
    case Series::QBRA:
        return {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"};
    case Series::QDRU:
    case Series::ZOLT:
        return {"08", "10", "12", "14", "16", "18", "20"};
    case Series::KRVE:
    case Series::Other:
        break;
    }
    return {};
}

std::vector<CoilPass> CoilPassesOf(Series series, bool coolingOnly, bool standardDesign) {
    const int elevenForQbra = series == Series::QBRA ? 11 : 12;
    if (coolingOnly) {
        // The values fill CoilPass by position, so a member moved or inserted there shifts them.
        // geometryCircuitsOfRows is left at 0, which sends PassCircuits to its later branches.
        return {{"3", true, !standardDesign, 3, 12, true, 3, standardDesign, 3},
                {"4", true, !standardDesign, 4, elevenForQbra, false, 4, standardDesign, 4}};
    }
    std::vector<CoilPass> passes{
        {"A", false, !standardDesign, 3, elevenForQbra, true, 4, standardDesign, kPriceRowA}};
    if (series == Series::QDRU && standardDesign)
        passes.push_back({"B", false, false, 4, 12, true, 5, true, kPriceRowB});
    return passes;
}

CoilPass CoilPassOf(Series series, bool coolingOnly, bool standardDesign, int rows) {
    for (const CoilPass& pass : CoilPassesOf(series, coolingOnly, standardDesign)) {
        if (pass.rows == rows)
            return pass;
    }
    // A QBRA with heating stored at 4 rows ends up here, because pass "A" has 3: it is calculated
    // with 3 rows at 11 FPI and the fan data of 4, while its circuits come from circuits4Row.
    CoilPass own;
    own.rowsCode = std::to_string(rows);
    own.coolingOnly = coolingOnly;
    own.dcGeometry = !standardDesign;
    own.fanStandardMotor = standardDesign;
    own.priceRows = rows;
    own.geometryCircuitsOfRows = rows;
    if (coolingOnly) {
        own.rows = rows;
        own.fpi = series == Series::QBRA && rows != 3 ? 11 : 12;
        own.fanRows = rows;
    } else if (series == Series::QBRA) {
        own.rows = 3;
        own.fpi = 11;
        own.fanRows = 4;
    } else {
        own.rows = rows;
        own.fpi = 12;
        own.fanRows = rows + 1;
    }
    return own;
}

double PassFanEspPa(const CoilPass& pass, bool rangeCB, double espPa) {
    return pass.coolingOnly && !rangeCB ? 0.0 : espPa;
}

double PassCircuits(const CoilPass& pass, Series series, bool standardDesign, std::string_view size,
                    const CoilGeometry& geometry) {
    // Must be tested first: a composed pass of, say, 2 rows gets 0 circuits here instead of
    // falling through to a table meant for another coil.
    if (pass.geometryCircuitsOfRows != 0)
        return pass.geometryCircuitsOfRows == 3   ? geometry.circuits3Row
               : pass.geometryCircuitsOfRows == 4 ? geometry.circuits4Row
                                                  : 0;
    if (pass.coolingOnly)
        return pass.rows == 3 ? geometry.circuits3Row : geometry.circuits4Row;
    // Both "B" and "A" are heating passes, so "B" has to be sorted out before the series tests,
    // which assume pass "A". For "A", a QDRU of size 14 gets 5 circuits in Standard design and 4
    // in DC design.
    if (pass.rowsCode == "B")
        return CircuitsOf(kQdruB, size);
    if (series == Series::QBRA)
        return standardDesign ? CircuitsOf(kQbraA, size) : geometry.circuits3Row;
    if (series == Series::QDRU && !standardDesign)
        return CircuitsOf(kQdruDcA, size);
    return CircuitsOf(kDuctedA, size);
}

} // namespace selvane::selection
