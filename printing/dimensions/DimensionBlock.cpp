#include "printing/dimensions/DimensionBlockParts.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace selvane::printing {

std::optional<DimensionBlock> UnitDimensionBlock(db::Connection& productDb,
                                                 const std::filesystem::path& programFolder,
                                                 const engine::UnitRecord& unit,
                                                 std::string_view drawingKey) {
    BlockSources sources(productDb, programFolder);
    const std::string series = rt::Trim(unit.series);
    if (series == "QBRA") {
        return QbraDimensionBlock(sources, unit);
    }
    if (series == "QDRU") {
        return QdruDimensionBlock(sources, unit, drawingKey);
    }
    if (series == "KRVE") {
        return KrveDimensionBlock(sources, unit);
    }
    return std::nullopt;
}

std::string WeightText(std::optional<float> weight) {
    return weight ? rt::Format(*weight, "####.0#") : "";
}

std::optional<std::string> LetteredGroup(const std::optional<std::string>& a,
                                         const std::optional<std::string>& b,
                                         const std::optional<std::string>& c) {
    return AllOf({" A    : ", a, " ", "  B    : ", b, " ", "  C    : ", c});
}

std::optional<std::string> MillimetreTableText(const std::optional<db::Value>& cell,
                                               const engine::ConversionTable& conversions, bool inches,
                                               const char* pattern) {
    return inches ? InchText(conversions, CellNumber(cell), pattern) : StoredText(cell);
}

db::Connection& BlockSources::Engineering() {
    db::OpenConnection(engineeringDb_, programFolder_ / "FCU.dta");
    return engineeringDb_;
}

TableRow BlockSources::OptionWeightRow(std::string_view model) {
    try {
        db::Dynaset optionWeights(Engineering(), "OptionWeight");
        optionWeights.FindFirst({{"Model", db::Value(rt::Trim(model))}});
        return optionWeights.NoMatch() ? TableRow() : TableRow(std::move(optionWeights.Rows()));
    } catch (const db::DbError&) {
        return TableRow();
    }
}

const engine::ConversionTable& BlockSources::Conversions() {
    if (!conversions_) {
        try {
            conversions_ = engine::LoadConversionTable(Engineering());
        } catch (const db::DbError&) {
            conversions_.emplace();
        }
    }
    return *conversions_;
}

std::optional<float> WeightOf(const std::optional<db::Value>& cell) {
    const auto weight = CellNumber(cell);
    return weight ? std::optional(static_cast<float>(*weight)) : std::nullopt;
}

} // namespace selvane::printing
