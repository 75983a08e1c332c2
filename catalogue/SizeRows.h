#pragma once
// The rows of the QDRU and ZOLT pages, rated size by size: the sizes "08" to "20", each at the speeds High,
// Medium and Low and at the page's three ESPs, 63 rows from row 9, the coil of each size taken from the
// engineering database's geometry of the series. The blocks of the two pages differ only in the values
// named in CoolingBlock and HeatingBlock.

#include "catalogue/RowPass.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::catalogue {

// The filter and motor codes of a page's model texts.
struct PageCodes {
    std::string filter; // "F2", "G2"
    std::string motor;  // "A5", "A6", "B5", "B6", "SQ" or ""
};

// Where the air flow rated comes from.
enum class AirFlowRule {
    ListedAtEsp, // QDRU 3 and 4 rows: the fan data's air flow listed at exactly the ESP (see ListedAirFlow)
    FanCurve,    // the fan curve through the grid points
};

struct CoolingBlock {
    std::string_view series;      // "QDRU", "ZOLT"
    bool districtCooling = false; // geometry of fcudc, model type "DC", fan data and factors of DC units
    int coilRows = 3;             // 3 or 4: the coil rated and its circuits
    AirFlowRule airFlow = AirFlowRule::FanCurve;
    int fanRows = 3; // rows of the fan look-ups: 4 and 5 for the units with a one-row heating coil
    bool heatingColumns = false; // the captions M8 to P8 for the one-row heating block that follows
};

struct HeatingBlock {
    // The cooling coil on hot water at the water flow of its size's first cooling row, leaving water in
    // column O; else the separate one-row coil at the entered leaving water, water flow in column O.
    bool changeOver = false;
    int coilRows = 1; // 3, 4 (change-over) or 1
    int fanRows = 4;  // the whole unit's rows
};

// The sizes of the pages, in page order.
inline constexpr std::string_view kPageSizes[] = {"08", "10", "12", "14", "16", "18", "20"};

// The sheet row of a size (0 for "08"), speed (0 High, 1 Medium, 2 Low) and ESP index: 9 + 9s + 3v + e.
std::uint32_t SizeRow(int sizeIndex, int speedIndex, int espIndex);

// The cooling rows: model text, speed, ESP, then air flow to fan power in D to K ("-" where the coil
// calculation fails). Throws db::DbError when the geometry lacks a size.
void WriteCoolingRows(const PassContext& pass, const CoolingBlock& block, const PageCodes& codes);

// The heating rows of a QDRU page beside the cooling rows: model text, speed and ESP again, heat output,
// leaving dry bulb, leaving water or water flow and water pressure drop in M to P ("-" where the
// calculation fails, and on a change-over page for every row of a size whose first cooling row failed).
void WriteHeatingRows(const PassContext& pass, const HeatingBlock& block, const PageCodes& codes);

} // namespace selvane::catalogue
