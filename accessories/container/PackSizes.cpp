/*
 * Fetches the pack length and width of each kind from the dimension table and decides which
 * lengths are usable. LookUpPackSizes relies on PackLengthMm for that decision, so a row it
 * accepts also gives the packer a length above zero.
 */
#include "accessories/container/PackSizes.h"

#include "engine/dimensions/DimensionRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <string>

namespace selvane::accessories {

namespace {

// Sizes are looked up as two digits: 4 becomes "04" and 12 stays "12".
std::string TwoDigitSize(int size) {
    return (size < 10 ? "0" : "") + std::to_string(size);
}

} // namespace

std::optional<double> PackLengthMm(const KindRow& row) {
    const std::optional<double> length = rt::ParseNumber(row.lengthText);
    // The test is made on the rounded value, so 0.5, which rounds to the even 0, is refused, while
    // 0.6 passes as 1.
    if (!length || !std::isfinite(*length) || rt::RoundHalfEven(*length) <= 0) {
        return std::nullopt;
    }
    return rt::RoundHalfEven(*length);
}

std::vector<const KindRow*> LookUpPackSizes(db::Connection& productDb, std::vector<KindRow>& rows) {
    std::vector<const KindRow*> missing;
    for (KindRow& row : rows) {
        const DimensionKey key = DimensionKeyOf(row.block);
        const db::Recordset found =
            engine::FindQbraDimensionRow(productDb, key.range, TwoDigitSize(row.size), key.optionRow);
        // Texts from an earlier lookup are dropped first, so a row that is not found cannot keep
        // old sizes.
        row.lengthText.clear();
        row.widthText.clear();
        if (!found.IsEOF()) {
            row.lengthText = rt::Trim(found.Field(kPackLengthPosition).AsText());
            row.widthText = rt::Trim(found.Field(kPackWidthPosition).AsText());
        }
        // One unusable size clears both, so a row has either both texts or neither. The width only
        // has to be non-empty; it need not be a number.
        if (!PackLengthMm(row) || row.widthText.empty()) {
            row.lengthText.clear();
            row.widthText.clear();
            // The pointer refers to an element of the caller's vector and is valid only until that
            // vector is resized; sorting would make it point at another kind.
            missing.push_back(&row);
        }
    }
    return missing;
}

} // namespace selvane::accessories
