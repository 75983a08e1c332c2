#pragma once
// The printed forms of a value read from a dimension table. A form that cannot be made (the row or the
// column is missing, an empty value has to be converted, a text is no number) has no value, and a text
// built from it is left out whole: a line is printed completely or not at all.

#include "engine/conversion/UnitConversion.h"
#include "platform/db/Database.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::printing {

// One row of a table as the sheet reads it: a missing row, or a column the table does not have, reads
// as no value rather than as an error.
class TableRow {
public:
    TableRow() = default;
    // The current row of `rows`, or no row when the recordset is at its end.
    explicit TableRow(db::Recordset rows);

    bool Found() const { return found_; }
    std::optional<db::Value> Cell(int position) const;
    std::optional<db::Value> Cell(std::string_view name) const;

private:
    db::Recordset rows_;
    bool found_ = false;
};

// The value as the table holds it: a number in its shortest text ("605", "12.5"), a text as it stands,
// an empty value as "".
std::optional<std::string> StoredText(const std::optional<db::Value>& cell);

// The value as a number: a number as it is, a text only when it is one number as a whole; none for an
// empty value.
std::optional<double> CellNumber(const std::optional<db::Value>& cell);

// Millimetres in inches through the conversion table, formatted with `pattern` ("####.00", "###.00").
std::optional<std::string> InchText(const engine::ConversionTable& conversions, std::optional<double> mm,
                                    std::string_view pattern);
// Inches in whole millimetres (rounded to 0 decimals, halves to even), shortest text: 254 mm as "254".
std::optional<std::string> WholeMillimetreText(const engine::ConversionTable& conversions,
                                               std::optional<double> inches);
// Inches in millimetres formatted "####.00": 1234.5 mm as "1234.50", 0.5 mm as ".50".
std::optional<std::string> MillimetreText(const engine::ConversionTable& conversions,
                                          std::optional<double> inches);

// The parts joined, or no value when one of them has none.
std::optional<std::string> AllOf(std::initializer_list<std::optional<std::string>> parts);

} // namespace selvane::printing
