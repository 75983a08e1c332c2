/*
 * Picks the dimension block for the unit's series and adds the weights to it. One BlockSources
 * object serves the chosen builder and supplies the engineering database and the conversion table
 * on request. The text helpers below are built on AllOf and the cell functions, so a missing
 * length removes a whole text. Database errors while reading the weights or the conversion table
 * end here as missing values.
 */
#include "engine/dimensions/UnitWeights.h"
#include "printing/dimensions/DimensionBlockParts.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace selvane::printing {

namespace {

// The weights of the unit as built; none when a table cannot be read.
BandWeights Weights(db::Connection& productDb, const std::filesystem::path& programFolder,
                    const engine::UnitRecord& unit) {
    // Both weights come from one call, so an error leaves out the pair, never just one of them.
    try {
        const engine::UnitWeights weights =
            engine::UnitWeightsAsBuilt(productDb, programFolder, engine::BuiltUnitOf(unit));
        return {weights.packKg, weights.unitKg};
    } catch (const db::DbError&) {
        return {};
    }
}

} // namespace

std::optional<DimensionBlock> UnitDimensionBlock(db::Connection& productDb,
                                                 const std::filesystem::path& programFolder,
                                                 const engine::UnitRecord& unit,
                                                 std::string_view drawingKey) {
    BlockSources sources(productDb, programFolder);
    const std::string series = rt::Trim(unit.series);
    std::optional<DimensionBlock> block;
    if (series == "QBRA") {
        block = QbraDimensionBlock(sources, unit);
    } else if (series == "QDRU") {
        block = QdruDimensionBlock(sources, unit, drawingKey);
    } else if (series == "KRVE") {
        block = KrveDimensionBlock(sources, unit);
    } else {
        // A series without a block leaves here, before its weights are looked up.
        return std::nullopt;
    }
    block->weights = Weights(productDb, programFolder, unit);
    return block;
}

std::string WeightText(std::optional<float> weight) {
    return weight ? rt::Format(*weight, "####.0#") : "";
}

std::optional<std::string> LetteredGroup(const std::optional<std::string>& a,
                                         const std::optional<std::string>& b,
                                         const std::optional<std::string>& c) {
    // The captions are parts too: if B has no value, the captions and the lengths of A and C go
    // with it.
    return AllOf({" A    : ", a, " ", "  B    : ", b, " ", "  C    : ", c});
}

std::optional<std::string> MillimetreTableText(const std::optional<db::Value>& cell,
                                               const engine::ConversionTable& conversions, bool inches,
                                               const char* pattern) {
    // The cells hold millimetres. Printed in millimetres, a cell is shown as stored and an empty
    // one gives ""; in inches an empty cell has no value and drops the text that uses it.
    return inches ? InchText(conversions, CellNumber(cell), pattern) : StoredText(cell);
}

// The reference points into this object and is valid only as long as it lives.
db::Connection& BlockSources::Engineering() {
    db::OpenConnection(engineeringDb_, programFolder_ / "FCU.dta");
    return engineeringDb_;
}

const engine::ConversionTable& BlockSources::Conversions() {
    if (!conversions_) {
        try {
            conversions_ = engine::LoadConversionTable(Engineering());
        } catch (const db::DbError&) {
            // The empty table is kept like a loaded one, so a failed read is not tried again for
            // this block. Conversions then find no pair and their texts are left out.
            conversions_.emplace();
        }
    }
    return *conversions_;
}

} // namespace selvane::printing
