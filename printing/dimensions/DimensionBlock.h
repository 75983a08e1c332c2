#pragma once
// The dimension block at the foot of the performance data sheet: what it prints of a QBRA, QDRU or KRVE
// unit (unit and pack dimensions, lettered dimensions, QBRA's outlet connection, QDRU's letter row) and
// the pack and unit weights in kilograms. Each text is whole or absent: a text with a length that cannot
// be read or converted is left out, and a unit without a row gets none. The block never fails: a missing
// table, row or value leaves texts and weights out.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::printing {

// The unit's weights in kilograms, none where no value was found.
struct BandWeights {
    std::optional<float> PackWeight; // gross
    std::optional<float> UnitWeight; // net

    bool operator==(const BandWeights&) const = default;
};

// QDRU's row of detail dimensions above the water content: the lettered lengths, printed on the row, and
// the texts that close it, each printed at the current position and ending its line.
struct LetterRow {
    std::optional<std::string> letters;
    std::vector<std::string> endings;
};

struct DimensionBlock {
    std::optional<LetterRow> letterRow;            // QDRU
    std::optional<std::string> outletConnection;   // QBRA: the outlet pair, when the unit has one
    std::string unitName;                          // "inch" or "mm", in the unit line's bracket
    std::optional<std::string> unitDimensions;     // L x W x H
    std::optional<std::string> letteredDimensions; // A, B, C
    std::optional<std::string> dimensionD;         // ends the unit line
    std::string packUnitName;
    std::optional<std::string> packDimensions;
    BandWeights weights;
};

// The block of `unit`, or none for a series without one (ZOLT). The dimension rows are read through
// `productDb` (the sheet's connection), the option weights and the conversion table from FCU.dta of the
// program folder. QDRU units take their letter row by `drawingKey`.
std::optional<DimensionBlock> UnitDimensionBlock(db::Connection& productDb,
                                                 const std::filesystem::path& programFolder,
                                                 const engine::UnitRecord& unit, std::string_view drawingKey);

// A weight as the sheet prints it, "####.0#" (25 as "25.0", 0.5 as ".5"); "" for none.
std::string WeightText(std::optional<float> weight);

} // namespace selvane::printing
