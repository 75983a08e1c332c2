#pragma once
// The row passes over a catalogue row table: one sheet row per table record (unit size, fan speed and
// ESP), rated with the coil calculations at the window's conditions. A pass is told by the parameter set
// of its table (RowTable); the QBRA tables are in QbraRowTables.h, and the ZOLT page's passes over its own
// tables of the same layout are parameter sets of the same kind.
//
// The tables hold 23 columns, read by position: 1 model text (characters 6 and 7 the size code), 2 fan
// speed ("high", "mid", "low"), 3 ESP in Pa (the key values stand for the page's three ESPs), 7 coil rows,
// 9 and 10 finned height and length in inches, 11 circuits, 12 air flow in cfm, 15 the entering wet bulb
// of the hot-water rating in °F.
//
// Each row rates a fresh CoilInput: nothing of an earlier row, page or window reaches it, and a row whose
// calculation fails shows "-" in its value cells.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/CatalogueModelCode.h"
#include "catalogue/ConditionNumbers.h"
#include "catalogue/PageFrame.h"
#include "engine/messages/Notifier.h"
#include "platform/workbook/Sheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::catalogue {

// Where a row table lies: the product database (the QBRA rows) or the engineering database (the ZOLT rows).
enum class RowDatabase { Product, Engineering };

// How the circuits of a cooling row are found: the record's position 11, or by the size of the A-row
// coil ("02", "03": 2; "04" to "06": 3; "07", "08": 4; 10, 12, 14: 6; other sizes the record's).
enum class CircuitRule { Record, ARowCoil };

// The entering wet bulb of the change-over heating: the page's chilled-water wet bulb, or the record's
// position 15.
enum class ChangeOverWetBulb { ChilledWater, Record };

struct RowTable {
    std::string_view table; // "tbl3rstd"
    RowDatabase database = RowDatabase::Product;
    std::string_view series;     // the series the rows are rated as ("QBRA")
    std::optional<int> coilRows; // none: the record's position 7
    int fpi = 12;                // fins per inch, whatever the record holds
    bool standardMotor = true;   // fan data of standard (true) or DC motors
    std::string_view design;     // "Standard" or "DC": the capacity and water pressure drop factors
    std::optional<int> fanRows;  // rows of the pass's own fan look-ups; none: the coil rows
    // Table ESPs that stand for the page's first, second and third ESP.
    std::array<std::vector<double>, 3> espKeys{{{0}, {30}, {60}}};
    CircuitRule circuits = CircuitRule::Record;
    ChangeOverWetBulb changeOverWetBulb = ChangeOverWetBulb::ChilledWater;
    QbraDesignation designation = QbraDesignation::FilterThenMotor; // of a range "CB" row
};

// What a pass works with: the window's conditions, the page's ESPs, the data and the page's sheet.
struct PassContext {
    const CatalogueConditions& conditions;
    const ConditionNumbers& numbers;
    CatalogueData& data;
    const EspValues& esp;
    engine::Notifier& notifier;
    workbook::Sheet& sheet;
};

// Columns of a page: with the ESP column (range "CB") cooling fills A to K and heating M to P; without it
// cooling fills A to J and heating L to O. Rows start at 9.
inline constexpr std::uint32_t kFirstPageRow = 9;

// The cooling pass: model designation, speed, ESP (range "CB"), air flow, total and sensible capacity,
// leaving dry and wet bulb, water flow, water pressure drop and fan power (W) of every record. On ranges
// other than "CB" only the records whose ESP comes out 0 are rated, one after another. Returns the number
// of rows written. Throws db::DbError when the table or a fan look-up's row is missing.
std::uint32_t WriteCatalogueCoolingRows(const PassContext& pass, const RowTable& table);

// Why a pass over `table` wrote no row: on a range other than "CB" that none of the page's ESPs is 0,
// else that the table lists no rows to rate.
std::string NoRowsReason(const PassContext& pass, const RowTable& table);

// The change-over heating pass over the same table, after the cooling pass: the cooling coil rated on hot
// water at the water flow the cooling row shows and the entering wet bulb the table names, its heat output,
// leaving dry bulb, leaving water and water pressure drop beside the cooling values. A row whose cooling
// failed shows "-".
void WriteChangeOverHeatingRows(const PassContext& pass, const RowTable& table);

// The heating pass of the separate one-row hot-water coil (rows "A") over the same table: the coil, with two
// circuits in the sizes 10, 12 and 14 and one in the others, rated at the entered hot water and the entering
// wet bulb of the record's position 15; its heat output, leaving dry bulb, water flow and water pressure
// drop.
void WriteOneRowHeatingRows(const PassContext& pass, const RowTable& table);

} // namespace selvane::catalogue
