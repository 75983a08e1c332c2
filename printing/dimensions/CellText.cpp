/*
 * Turns table cells into printable texts while carrying "no value" along as an empty optional.
 * TableRow supplies the cell, StoredText or CellNumber reads it, the length functions convert and
 * format the number, and AllOf joins the pieces. An absence at any step passes through the later
 * ones, so callers need not test in between.
 */
#include "printing/dimensions/CellText.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

namespace selvane::printing {

namespace {

constexpr const char* kMillimetres = "mm";
constexpr const char* kInches = "inch";

// The value converted through the table; none when there is no value or the table lacks the pair.
std::optional<double> Converted(const engine::ConversionTable& conversions, std::optional<double> value,
                                const char* from, const char* to) {
    if (!value) {
        return std::nullopt;
    }
    // The returned number alone cannot show that the table lacks the pair, so the flag decides.
    bool converted = false;
    const double result = engine::UnitConvert(conversions, *value, from, to, &converted);
    if (!converted) {
        return std::nullopt;
    }
    return result;
}

} // namespace

// The test has to read rows_, because the parameter has been moved from by then. It relies on
// rows_ being declared before found_, as members are initialised in that order.
TableRow::TableRow(db::Recordset rows) : rows_(std::move(rows)), found_(rows_.IsOpen() && !rows_.IsEOF()) {}

std::optional<db::Value> TableRow::Cell(int position) const {
    // The position counts from 0, so the field count itself is already out of range.
    if (!found_ || position < 0 || position >= rows_.FieldCount()) {
        return std::nullopt;
    }
    return rows_.Field(position);
}

std::optional<db::Value> TableRow::Cell(std::string_view name) const {
    if (!found_) {
        return std::nullopt;
    }
    // There is no check by name beforehand; the error raised by the lookup is what shows that the
    // column is missing.
    try {
        return rows_.Field(name);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

std::optional<std::string> StoredText(const std::optional<db::Value>& cell) {
    if (!cell) {
        return std::nullopt;
    }
    // An empty value counts as a text here and prints as "", unlike in CellNumber, where it has no
    // value and makes a conversion drop out.
    if (cell->IsNull() || cell->IsText()) {
        return cell->AsText();
    }
    return rt::CStr(cell->AsDouble());
}

std::optional<double> CellNumber(const std::optional<db::Value>& cell) {
    if (!cell || cell->IsNull()) {
        return std::nullopt;
    }
    if (cell->IsText()) {
        // A text that is not a number gives no value, so it is left out of the print instead of
        // appearing as 0.
        return rt::ParseNumber(cell->AsText());
    }
    return cell->AsDouble();
}

std::optional<std::string> InchText(const engine::ConversionTable& conversions, std::optional<double> mm,
                                    std::string_view pattern) {
    const auto inches = Converted(conversions, mm, kMillimetres, kInches);
    return inches ? std::optional(rt::Format(*inches, pattern)) : std::nullopt;
}

std::optional<std::string> WholeMillimetreText(const engine::ConversionTable& conversions,
                                               std::optional<double> inches) {
    // Rounding comes before the text is made, so 253.7 mm prints as "254" without decimals.
    const auto mm = Converted(conversions, inches, kInches, kMillimetres);
    return mm ? std::optional(rt::CStr(engine::RoundTo(*mm, 0))) : std::nullopt;
}

std::optional<std::string> MillimetreText(const engine::ConversionTable& conversions,
                                          std::optional<double> inches) {
    const auto mm = Converted(conversions, inches, kInches, kMillimetres);
    return mm ? std::optional(rt::Format(*mm, "####.00")) : std::nullopt;
}
// An empty string is a part like the others and does not drop the text; only a part without a
// value does. No parts at all give "".
std::optional<std::string> AllOf(std::initializer_list<std::optional<std::string>> parts) {
    std::string text;
    for (const auto& part : parts) {
        if (!part) {
            return std::nullopt;
        }
        text += *part;
    }
    return text;
}

} // namespace selvane::printing
