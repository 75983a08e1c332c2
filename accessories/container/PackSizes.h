#pragma once
// The pack length and width of one unit of each counted kind, from the QBRA dimension table.

#include "accessories/container/ContainerKinds.h"
#include "platform/db/Database.h"

#include <optional>
#include <vector>

namespace selvane::accessories {

// Positions (from 0) of the pack length and width in DimensionQBRA.
inline constexpr int kPackLengthPosition = 3;
inline constexpr int kPackWidthPosition = 4;

// Fills the length and width texts of every row from its own DimensionQBRA row: the range, size and option
// row of its kind (DimensionKeyOf), the first such row in table order. A row without its dimension row, or
// whose pack length is not a length (empty, not a number, not above 0) or whose pack width is empty, keeps
// both texts empty; those rows are returned, in row order. Throws db::DbError when the table cannot be read.
std::vector<const KindRow*> LookUpPackSizes(db::Connection& productDb, std::vector<KindRow>& rows);

// The pack length of a row in whole millimetres (halves to even); nothing when its text is no length.
std::optional<double> PackLengthMm(const KindRow& row);

} // namespace selvane::accessories
