#include "selection/inputsheet/RowFaults.h"

#include "engine/records/RecordCodec.h"
#include "engine/records/StorableText.h"
#include "engine/records/UnitRecord.h"
#include "platform/runtime/Text.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/SheetRowInputs.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/UnitQuantity.h"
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

// The spaces of Unicode beyond ASCII, as UTF-8: the no-break space and the narrow one that spreadsheets of
// several locales put between the thousands, and the others of their kind.
constexpr std::array<std::string_view, 16> kWideSpaces{
    "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000",
};

// The length of the blank at the start of `text`: a space or a tab, or a space beyond ASCII (a no-break
// space); 0 when it starts with none.
std::size_t BlankLength(std::string_view text) {
    if (!text.empty() && IsBlank(text.front())) {
        return 1;
    }
    for (const std::string_view space : kWideSpaces) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

// `text` past the blanks at its start.
std::string_view AfterBlanks(std::string_view text) {
    while (const std::size_t blank = BlankLength(text)) {
        text.remove_prefix(blank);
    }
    return text;
}

// True when `text` is `unit` (compared without letter case), with nothing but blanks behind it.
bool IsUnit(std::string_view text, std::string_view unit) {
    if (unit.empty()) {
        return false;
    }
    const std::string lower = rt::LCase(text);
    const std::string lowerUnit = rt::LCase(unit);
    return lower.starts_with(lowerUnit) &&
           AfterBlanks(std::string_view(lower).substr(lowerUnit.size())).empty();
}

constexpr std::string_view kDegreeSign = "\u00B0";
// The ordinal sign, which some keyboards give where the degree sign is meant ("7 ºC").
constexpr std::string_view kOrdinalSign = "\u00BA";

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when what stands behind a number reads as a unit or a word ("cfm", "°C", "ºC", "kW"), not as a
// character that goes on the number ("’500", ",7", "/3").
bool LooksLikeUnit(std::string_view behind) {
    return (!behind.empty() && IsLetter(behind.front())) || behind.starts_with(kDegreeSign) ||
           behind.starts_with(kOrdinalSign);
}

// What stands behind `unit` where `behind` begins with the unit whole (compared without letter case) and
// goes on with more, blanks between left out: "ea" of "L/s ea", "." of "kW."; nothing where `behind` does
// not begin with the unit, or goes on with a letter, a digit, a "/" or a sign beyond ASCII that makes it
// another unit ("kWh", "L/sec", "kW/h").
std::optional<std::string_view> AfterUnit(std::string_view behind, std::string_view unit) {
    if (unit.empty() || !rt::LCase(behind).starts_with(rt::LCase(unit)) || behind.size() == unit.size()) {
        return std::nullopt;
    }
    const char next = behind[unit.size()];
    if (IsLetter(next) || IsDigit(next) || next == '/' || static_cast<unsigned char>(next) >= 0x80) {
        return std::nullopt;
    }
    return AfterBlanks(behind.substr(unit.size()));
}

// True when `behind` is `unit` but for the ordinal sign typed where the unit has the degree sign.
bool IsUnitWithOrdinalSign(std::string_view behind, std::string_view unit) {
    return behind.starts_with(kOrdinalSign) && unit.starts_with(kDegreeSign) &&
           IsUnit(std::string(kDegreeSign) + std::string(behind.substr(kOrdinalSign.size())), unit);
}

// A value's text as the walk reads it in the unit of its column: the number read, or nothing; and the text
// behind a number that refuses it (neither blanks nor the unit), "" when none does.
struct NumberText {
    std::optional<double> number;
    std::string_view behind;
};

NumberText ReadNumberText(const workbook::Value& value, std::string_view unit) {
    if (value.IsEmpty() || value.IsNumber()) {
        return {BoxNumber(value.ToText()), {}};
    }
    if (!value.IsText()) {
        return {};
    }
    const std::string_view whole = value.Text();
    const std::size_t first = whole.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {0.0, {}};
    }
    const std::string_view text = whole.substr(first);
    const std::size_t length = NumberLength(text);
    if (length == 0) {
        return {};
    }
    const std::string_view behind = AfterBlanks(text.substr(length));
    if (!behind.empty() && !IsUnit(behind, unit)) {
        return {std::nullopt, behind};
    }
    // What the walk reads: the whole text's leading number, which reads on past blanks and an exponent.
    const double read = BoxNumber(text);
    if (read != BoxNumber(text.substr(0, length))) {
        return {};
    }
    return {read, {}};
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
    if (const std::optional<std::string> format = UnshownDateFormat(sheet, row, column)) {
        return RowFault{named + " is a date or time shown in the format \"" + *format +
                            "\", which is not read here: give the cell the format Text and type it again.",
                        column};
    }
    if (const std::string control = engine::ControlCharacter(text); !control.empty()) {
        return RowFault{named + " holds " + control +
                            ", which a unit file cannot keep: take it out of the cell.",
                        column};
    }
    // A text the files cannot hold at all is refused by the store, which names its characters.
    if (engine::UnstorableText("", text) || kept == rt::Trim(text)) {
        return std::nullopt;
    }
    return RowFault{named + ", \"" + rt::Trim(text) +
                        "\", is longer than a unit file keeps: it would be stored as \"" + kept +
                        "\". Shorten it in the sheet.",
                    column};
}

// Why a value of a column in `unit` ("" for the quantity) reads no number, `behind` the text behind its
// number that refuses it.
std::string NoNumberReason(const std::string& named, const workbook::Value& value, std::string_view unit,
                           std::string_view behind) {
    const std::string shownUnit(unit);
    if (LooksLikeUnit(behind)) {
        const std::string quoted = "\"" + value.ToText() + "\"";
        const std::string word = "\"" + rt::Trim(behind) + "\"";
        if (unit.empty()) {
            return named + ", " + quoted + ", is not a number: " + word +
                   " behind it is not read. Type the number alone, or leave the cell empty.";
        }
        const std::string typeIt = " Type the value in " + shownUnit + ", alone or followed by \"" +
                                   shownUnit + "\", or leave the cell empty.";
        const std::string notIn = named + ", " + quoted + ", is not a number in " + shownUnit + ": ";
        if (const std::optional<std::string_view> more = AfterUnit(behind, unit)) {
            return notIn + "\"" + rt::Trim(*more) + "\" behind its unit is not read." + typeIt;
        }
        if (IsUnitWithOrdinalSign(behind, unit)) {
            return notIn + word + " behind it is written with the ordinal sign " + std::string(kOrdinalSign) +
                   ", not the degree sign " + std::string(kDegreeSign) + "." + typeIt;
        }
        return notIn + word + " behind it is not the project's unit, and no unit is converted." + typeIt;
    }
    const std::string shown = value.Kind() == workbook::ValueKind::Error
                                  ? " shows the error " + value.Text() + ", which is"
                                  : ", \"" + value.ToText() + "\", is";
    return named + shown +
           " not a number: type it with \".\" as its decimal point and no thousands separator" +
           (unit.empty() ? "" : ", alone or followed by \"" + shownUnit + "\"") +
           ", or leave the cell empty.";
}

// A value of the columns D to O that the walk does not read as the engineer sees it: no number in the unit
// of its column, a quantity that is not a whole number, or a quantity formula that gives none of 1 or more.
std::optional<RowFault> NumberFault(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column,
                                    std::string_view unit) {
    const workbook::CellAddress address = workbook::MakeAddress(row, column);
    const workbook::Cell* cell = sheet.Find(address);
    const workbook::Value value = sheet.ValueAt(address);
    const std::string named = CellNamed(row, column);
    const NumberText read = ReadNumberText(value, unit);
    const std::optional<double> number = read.number;
    if (column == kQuantityColumn && cell != nullptr && cell->IsFormula() &&
        (value.IsEmpty() || number.value_or(1) <= 0)) {
        // The check puts 1 into a quantity the engineer left empty or not positive, never over a formula.
        const std::string gives = value.IsEmpty() ? "nothing" : value.ToText();
        return RowFault{named + " is the formula =" + cell->formula + ", which gives " + gives +
                            ": a unit needs a quantity of 1 or more.",
                        column};
    }
    if (!number) {
        return RowFault{NoNumberReason(named, value, unit, read.behind), column};
    }
    if (column == kQuantityColumn && !IsWholeQuantity(*number)) {
        return RowFault{NotWholeQuantityMessage(workbook::FormatAddress(address), value.ToText()), column};
    }
    return std::nullopt;
}

} // namespace

std::string CellNamed(std::uint32_t row, std::uint32_t column) {
    return std::string("The ") + kColumnCaptions.at(column - 1) + " in " +
           workbook::FormatAddress(workbook::MakeAddress(row, column));
}

std::string ColumnUnit(const PanelCaptions& captions, std::uint32_t column) {
    switch (column) {
    case kAirFlowColumn:
        return rt::Trim(captions.airFlow);
    case kEspColumn:
        return rt::Trim(captions.esp);
    case kDryBulbColumn:
    case kWetBulbColumn:
    case kLeavingDryBulbColumn:
    case kLeavingWetBulbColumn:
    case kEnteringWaterColumn:
    case kLeavingWaterColumn:
        return rt::Trim(captions.temperature);
    case kTotalDutyColumn:
    case kSensibleDutyColumn:
        return rt::Trim(captions.capacity);
    case kWaterFlowColumn:
        return rt::Trim(captions.waterFlow);
    default:
        return {};
    }
}

std::optional<double> NumberAsRead(const workbook::Value& value, std::string_view unit) {
    return ReadNumberText(value, unit).number;
}

std::optional<RowFault> FirstRowFault(const workbook::Sheet& sheet, std::uint32_t row,
                                      std::string_view series, const PanelCaptions& captions) {
    const auto [tag, location] =
        TextsAsKept(CellText(sheet, row, kTagColumn), CellText(sheet, row, kLocationColumn));
    for (const RowInput& input : kRowInputs) {
        const std::uint32_t column = input.column;
        const workbook::Cell* cell = sheet.Find(workbook::MakeAddress(row, column));
        if (cell != nullptr && cell->resultMissing) {
            return RowFault{
                CellNamed(row, column) + " is the formula =" + cell->formula +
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
        } else {
            fault = NumberFault(sheet, row, column, ColumnUnit(captions, column));
        }
        if (fault) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace selvane::selection
