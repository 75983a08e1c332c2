#include "selection/inputsheet/RowFaults.h"

#include "engine/records/RecordCodec.h"
#include "engine/records/StorableText.h"
#include "engine/records/UnitRecord.h"
#include "platform/runtime/Text.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/SheetRowInputs.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ValidateInput.h"

#include <array>

namespace selvane::selection {

namespace {

// What the engineer reads at the head of each column, A to O.
constexpr std::array<const char*, 15> kColumnCaptions{
    "unit tag",
    "location",
    "range code",
    "air flow",
    "ESP",
    "entering dry bulb",
    "entering wet bulb",
    "total duty",
    "sensible duty",
    "leaving dry bulb",
    "leaving wet bulb",
    "entering water temperature",
    "leaving water temperature",
    "water flow",
    "quantity",
};

// "the air flow in D7"
std::string CellNamed(std::uint32_t row, std::uint32_t column) {
    return std::string("the ") + kColumnCaptions.at(column - 1) + " in " +
           workbook::FormatAddress(workbook::MakeAddress(row, column));
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the number at the start of `text` ("-12.5E3"), 0 when it starts with none.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && IsDigit(text[exponent])) {
            for (at = exponent; at < text.size() && IsDigit(text[at]); ++at) {
            }
        }
    }
    return at;
}

// A character that may begin the unit behind a number: a letter, a sign such as "°" or "³" (any character
// beyond ASCII), or "%".
bool BeginsUnit(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || byte >= 0x80 || c == '%';
}

// The control character of a text (a line break, a tab, ...) named, or "" when it holds none.
std::string ControlCharacter(std::string_view text) {
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            return "a line break";
        }
        if (c == '\t') {
            return "a tab";
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return "a control character";
        }
    }
    return {};
}

// The tag and identification as the unit file keeps them when the walk stores the row's unit, shown.
std::pair<std::string, std::string> TextsAsKept(const std::string& tag, const std::string& location) {
    PanelSnapshot panel;
    panel.unitTag = tag;
    panel.location = location;
    engine::UnitRecord unit;
    CopyPanelToUnit(panel, unit);
    const auto kept = engine::DecodeRecord<engine::UnitRecord>(engine::EncodeRecord(unit));
    return {engine::TextAsShown(kept.unitTag), engine::TextAsShown(kept.Loc)};
}

std::optional<RowFault> TextFault(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column,
                                  const std::string& kept) {
    const std::string text = CellText(sheet, row, column);
    const std::string named = CellNamed(row, column);
    if (const std::string control = ControlCharacter(text); !control.empty()) {
        return RowFault{Capitalised(named) + " holds " + control +
                            ", which a unit file cannot keep: take it out of the cell.",
                        column};
    }
    // A text the files cannot hold at all is refused by the store, which names its characters.
    if (engine::UnstorableText("", text) || kept == rt::Trim(text)) {
        return std::nullopt;
    }
    return RowFault{Capitalised(named) + ", \"" + rt::Trim(text) +
                        "\", is longer than a unit file keeps: it would be stored as \"" + kept +
                        "\". Shorten it in the sheet.",
                    column};
}

} // namespace

bool NumberAsShown(const workbook::Value& value) {
    if (value.IsEmpty() || value.IsNumber()) {
        return true;
    }
    if (!value.IsText()) {
        return false;
    }
    const std::string_view whole = value.Text();
    const std::size_t first = whole.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return true;
    }
    const std::string_view text = whole.substr(first);
    const std::size_t length = NumberLength(text);
    if (length == 0) {
        return false;
    }
    std::size_t at = length;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    if (at < text.size() && !BeginsUnit(text[at])) {
        return false;
    }
    // What the walk reads: the whole text's leading number, which reads on past blanks and an exponent.
    return BoxNumber(text) == BoxNumber(text.substr(0, length));
}

std::optional<RowFault> FirstRowFault(const workbook::Sheet& sheet, std::uint32_t row,
                                      std::string_view series) {
    const auto [tag, location] =
        TextsAsKept(CellText(sheet, row, kTagColumn), CellText(sheet, row, kLocationColumn));
    for (const RowInput& input : kRowInputs) {
        const std::uint32_t column = input.column;
        const workbook::Cell* cell = sheet.Find(workbook::MakeAddress(row, column));
        if (cell != nullptr && cell->resultMissing) {
            return RowFault{
                Capitalised(CellNamed(row, column)) + " is the formula =" + cell->formula +
                    ", whose result the workbook does not hold and which is not computed here: "
                    "open the workbook in a spreadsheet program and save it, then import it again.",
                column};
        }
        std::optional<RowFault> fault;
        if (column == kTagColumn) {
            fault = TextFault(sheet, row, column, tag);
        } else if (column == kLocationColumn) {
            fault = TextFault(sheet, row, column, location);
        } else if (column == kRangeColumn) {
            if (std::string refusal = RangeOfCode(series, CellText(sheet, row, column)).refusal;
                !refusal.empty()) {
                fault = RowFault{std::move(refusal), column};
            }
        } else if (column == kQuantityColumn && cell != nullptr && cell->IsFormula() &&
                   (cell->value.IsEmpty() || cell->value.Number().value_or(1) <= 0)) {
            // The check puts 1 into a quantity the engineer left empty or not positive, never over a formula.
            const std::string gives = cell->value.IsEmpty() ? "nothing" : cell->value.ToText();
            fault = RowFault{Capitalised(CellNamed(row, column)) + " is the formula =" + cell->formula +
                                 ", which gives " + gives + ": a unit needs a quantity of 1 or more.",
                             column};
        } else if (const workbook::Value value = sheet.ValueAt(workbook::MakeAddress(row, column));
                   !NumberAsShown(value)) {
            const std::string shown = value.Kind() == workbook::ValueKind::Error
                                          ? " shows the error " + value.Text() + ", which is"
                                          : ", \"" + value.ToText() + "\", is";
            fault = RowFault{Capitalised(CellNamed(row, column)) + shown +
                                 " not a number: type it with \".\" as its decimal point, or leave the cell "
                                 "empty.",
                             column};
        }
        if (fault) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace selvane::selection
