#pragma once
// The kinds of unit that the container estimate counts: a QBRA range (CB with its drain pan and terminal
// box variants) and a size, with the number of units of the project and the pack size of one unit.

#include "engine/records/UnitRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::accessories {

// The six blocks of kinds, in the order the count lists them before it orders them by quantity.
enum class ContainerBlock { CB, CB_E, CB_ET, CE, VE, VC };
inline constexpr std::array<ContainerBlock, 6> kContainerBlocks{ContainerBlock::CB,    ContainerBlock::CB_E,
                                                                ContainerBlock::CB_ET, ContainerBlock::CE,
                                                                ContainerBlock::VE,    ContainerBlock::VC};
// The sizes of each block, in order.
inline constexpr std::array<int, 10> kContainerSizes{2, 3, 4, 5, 6, 7, 8, 10, 12, 14};

// "CB", "CB-E", "CB-ET", "CE", "VE" or "VC".
std::string_view BlockText(ContainerBlock block);

// Where a block's pack sizes are kept in DimensionQBRA: the range (VE units measure as CE units) and the
// option row ("CB-E" the extended drain pan rows, "CB-ET" those with the terminal box as well).
struct DimensionKey {
    std::string_view range;
    std::string_view optionRow;
};
DimensionKey DimensionKeyOf(ContainerBlock block);

// One kind with its count. The pack sizes are the texts of the dimension table, empty until looked up.
struct KindRow {
    ContainerBlock block = ContainerBlock::CB;
    int size = 0;
    std::int32_t quantity = 0;
    std::string lengthText; // pack length of one unit, mm
    std::string widthText;  // pack width of one unit, mm
};

// The block and size a unit counts in: CB units with the terminal box (sq14) and either extended drain pan
// (Opt1 or sq17) in "CB-ET", with a drain pan alone in "CB-E", else in "CB" (the terminal box alone stays
// "CB"); CE, VE and VC in their own block. Nothing for another range or a size other than the ten.
struct UnitKind {
    ContainerBlock block;
    int size;
};
std::optional<UnitKind> KindOf(const engine::UnitRecord& unit);

// The kinds that have units, largest quantity first: every unit record adds its `qty` to its kind,
// whatever its series, tag or Selected flag; kinds of equal quantity keep block and size order; the list
// ends before the first kind without units.
std::vector<KindRow> CountUnitsByKind(const std::vector<engine::UnitRecord>& units);

// "CB size 4, VE size 10": the kinds of the rows, for a message.
std::string KindNames(const std::vector<const KindRow*>& rows);

} // namespace selvane::accessories
