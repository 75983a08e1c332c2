/*
 * Builds the dimension block of a QBRA unit from one product table row, chosen by range, model and
 * the unit's option flags. The block function settles the row and the unit system, and a small
 * reader class then applies that unit system to every length, so no caller has to choose between
 * converting and copying. The outlet and D texts are left unset when their test value is zero or
 * missing.
 */
#include "engine/dimensions/DimensionRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/dimensions/DimensionBlockParts.h"

namespace selvane::printing {

namespace {

// DimensionQBRA by position: pack, unit, lettered dimensions, D, outlet connection.
constexpr int kPackLength = 3;
constexpr int kUnitLength = 6;
constexpr int kUnitWidth = 7;
constexpr int kDimensionA = 9;
constexpr int kDimensionD = 12;
constexpr int kOutletFirst = 13;
constexpr int kOutletSecond = 14;

// A length of the row in the unit's system: inches converted and formatted, millimetres as stored.
class QbraLengths {
public:
    // Row and conversion table are kept by reference, so both must outlive this object.
    QbraLengths(const TableRow& row, const engine::ConversionTable& conversions, bool inches)
        : row_(row), conversions_(conversions), inches_(inches) {}

    std::optional<std::string> Length(int position, const char* pattern = kDimensionPattern) const {
        return Text(row_.Cell(position), pattern);
    }

    // The width with the CB allowance, added in millimetres before any conversion.
    std::optional<std::string> Width(double allowanceMm) const {
        const auto cell = row_.Cell(kUnitWidth);
        // Without an allowance the width takes the same route as the other lengths, so millimetres
        // print exactly as stored instead of being rewritten from a number.
        if (allowanceMm == 0.0) {
            return Text(cell, kDimensionPattern);
        }
        // A Null width in millimetres gives an empty text, which is still a value, unlike the
        // nullopt returned below when no number can be read.
        if (cell && cell->IsNull() && !inches_) {
            return "";
        }
        const auto width = CellNumber(cell);
        if (!width) {
            return std::nullopt;
        }
        // A stored 600 with an allowance of 50 becomes 650 before formatting; in inches it is the
        // 650 that is converted.
        const double widened = *width + allowanceMm;
        return inches_ ? InchText(conversions_, widened, kDimensionPattern) : rt::CStr(widened);
    }

    std::optional<std::string> Triple(int first, const char* pattern) const {
        return AllOf(
            {Length(first, pattern), " x ", Length(first + 1, pattern), " x ", Length(first + 2, pattern)});
    }

private:
    std::optional<std::string> Text(const std::optional<db::Value>& cell, const char* pattern) const {
        return MillimetreTableText(cell, conversions_, inches_, pattern);
    }

    const TableRow& row_;
    const engine::ConversionTable& conversions_;
    bool inches_;
};

} // namespace

DimensionBlock QbraDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit) {
    // The same flags choose the table row and the width allowance, so both must come from this one
    // call.
    const engine::QbraDimensionFlags flags = engine::QbraDimensionFlagsOf(unit);
    const TableRow row = sources.ProductRow([&](db::Connection& productDb) {
        return engine::FindQbraDimensionRow(productDb, unit.range, unit.model, engine::QbraOptionRow(flags));
    });
    const bool inches = rt::Trim(unit.Units) == "Imperial";
    const QbraLengths lengths(row, sources.Conversions(), inches);

    DimensionBlock block;
    block.unitName = inches ? "inch" : "mm";
    block.packUnitName = block.unitName;
    // A missing or non-numeric first value counts as 0 and leaves the outlet text unset.
    if (CellNumber(row.Cell(kOutletFirst)).value_or(0.0) != 0.0) {
        block.outletConnection = AllOf({lengths.Length(kOutletFirst), " x ", lengths.Length(kOutletSecond)});
    }
    block.unitDimensions = AllOf({lengths.Length(kUnitLength), " x ",
                                  lengths.Width(engine::QbraWidthAllowanceMm(unit.range, flags)), " x ",
                                  lengths.Length(kUnitLength + 2)});
    block.letteredDimensions = LetteredGroup(lengths.Length(kDimensionA), lengths.Length(kDimensionA + 1),
                                             lengths.Length(kDimensionA + 2));
    // D must be above zero, where the outlet above need only differ from zero.
    if (CellNumber(row.Cell(kDimensionD)).value_or(0.0) > 0.0) {
        block.dimensionD = AllOf({inches ? "   D     : " : "     D     :    ", lengths.Length(kDimensionD)});
    }
    // Covers positions 3, 4 and 5, with the pack's own pattern.
    block.packDimensions = lengths.Triple(kPackLength, kPackPattern);
    return block;
}

} // namespace selvane::printing
