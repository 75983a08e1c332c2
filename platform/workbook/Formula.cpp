/*
 * Rewrites typed formulas into the file's form, moves their relative references, and computes a
 * small arithmetic subset of them. NormaliseFormula and ShiftFormula each make one pass and let
 * CopyQuoted carry quoted texts over unchanged; ShiftFormula and the evaluator recognise cells
 * through the same ReferenceAt. The evaluator parses and computes at once: Expression calls Term,
 * Term calls Factor, Factor calls Operand, and Operand goes back to Expression for a bracket or on
 * to Sum. They share one read position and two stop flags, and once a flag is set the values they
 * hand back no longer count.
 */
#include "platform/workbook/Formula.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/TypedEntry.h"
#include "platform/workbook/WorkbookError.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace selvane::workbook {

namespace {

bool IsAlnum(char c) {
    return rt::IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

bool IsNameChar(char c) {
    return IsAlnum(c) || c == '_' || c == '.' || c == '\\';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Copies a quoted text ("..." or '...', a doubled quote standing for one) from `at`, which is on the
// opening quote; returns the position after the closing quote.
std::size_t CopyQuoted(std::string_view text, std::size_t at, std::string& out) {
    const char quote = text[at];
    out += text[at++];
    while (at < text.size()) {
        out += text[at];
        if (text[at] == quote) {
            if (at + 1 < text.size() && text[at + 1] == quote) {
                out += text[++at];
            } else {
                // Leaving here puts the caller just past the closing quote; a text that is never
                // closed runs to the end of the formula instead.
                return at + 1;
            }
        }
        ++at;
    }
    return at;
}

// A cell reference at `at` ("B2", "$B$2"): its parts and where it ends.
struct Reference {
    bool fixedColumn = false;
    bool fixedRow = false;
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    std::size_t end = 0;
};

// Both neighbours of the candidate are checked, so part of a longer name is never taken for a
// cell. Letter case does not matter, and a result always lies within the sheet's limits.
std::optional<Reference> ReferenceAt(std::string_view text, std::size_t at) {
    if (at > 0 && (IsNameChar(text[at - 1]) || text[at - 1] == '$')) {
        return std::nullopt;
    }
    Reference ref;
    std::size_t i = at;
    if (i < text.size() && text[i] == '$') {
        ref.fixedColumn = true;
        ++i;
    }
    const std::size_t lettersStart = i;
    // Reading up to four letters is enough to tell a column of at most three from a longer word,
    // which is refused below.
    while (i < text.size() && rt::IsAsciiLetter(text[i]) && i - lettersStart < 4) {
        ++i;
    }
    const std::size_t letters = i - lettersStart;
    if (letters == 0 || letters > 3) {
        return std::nullopt;
    }
    std::uint32_t column = 0;
    for (std::size_t k = lettersStart; k < i; ++k) {
        // Letters are digits of base 26 running from 1 to 26: "AB" gives 1 * 26 + 2 = 28.
        column = column * 26 + static_cast<std::uint32_t>(rt::AsciiUpper(text[k]) - 'A' + 1);
    }
    if (i < text.size() && text[i] == '$') {
        ref.fixedRow = true;
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsStart < 8) {
        ++i;
    }
    // A name character after the digits means a longer name or number, "(" a function such as
    // LOG10(, and "!" a sheet name such as Q1!. A ninth digit is refused here too, so the row
    // always fits 32 bits.
    if (i == digitsStart || (i < text.size() && (IsNameChar(text[i]) || text[i] == '(' || text[i] == '!'))) {
        return std::nullopt;
    }
    std::uint32_t row = 0;
    std::from_chars(text.data() + digitsStart, text.data() + i, row);
    if (column < 1 || column > kMaxColumns || row < 1 || row > kMaxRows) {
        return std::nullopt;
    }
    ref.column = column;
    ref.row = row;
    ref.end = i;
    return ref;
}

// A closing bracket ends an operand but cannot begin one, which is why this set and the one of
// StartsOperand differ.
bool EndsOperand(char c) {
    return IsNameChar(c) || c == '$' || c == ')' || c == '"' || c == '\'';
}

bool StartsOperand(char c) {
    return IsNameChar(c) || c == '$' || c == '"' || c == '\'';
}

} // namespace

std::string NormaliseFormula(std::string_view typed) {
    std::size_t at = 0;
    // Leading blanks go first, so that an "=" behind them is still found; one "=" at most is
    // removed.
    while (at < typed.size() && IsBlank(typed[at])) {
        ++at;
    }
    if (at < typed.size() && typed[at] == '=') {
        ++at;
    }
    std::string out;
    while (at < typed.size()) {
        const char c = typed[at];
        if (c == '"' || c == '\'') {
            at = CopyQuoted(typed, at, out);
        } else if (IsBlank(c)) {
            while (at < typed.size() && IsBlank(typed[at])) {
                ++at;
            }
            // By now the whole run of blanks is skipped, and one space stands for it only between
            // two operands: "A1:B5  B2:C3" keeps a single space. Before "(" it stays only after
            // ")", so "sum (A1)" becomes "SUM(A1)".
            if (!out.empty() && at < typed.size() && EndsOperand(out.back()) &&
                (StartsOperand(typed[at]) || (typed[at] == '(' && out.back() == ')'))) {
                out += ' ';
            }
        } else {
            out += rt::AsciiUpper(c);
            ++at;
        }
    }
    if (out.empty()) {
        throw WorkbookError("\"" + std::string(typed) + "\" is not a formula: it is empty.");
    }
    return out;
}

// Quoted texts, references and names are tried in that order at each position, and anything else
// is copied as one character. "SUM(B$2:C3)" moved by one row and one column gives "SUM(C$2:D4)".
std::string ShiftFormula(std::string_view formula, int rows, int columns) {
    std::string out;
    std::size_t at = 0;
    while (at < formula.size()) {
        const char c = formula[at];
        if (c == '"' || c == '\'') {
            at = CopyQuoted(formula, at, out);
            continue;
        }
        if (const std::optional<Reference> ref = ReferenceAt(formula, at)) {
            // Signed 64-bit arithmetic lets a move past the top or left edge come out below 1
            // instead of wrapping round.
            const auto column = static_cast<std::int64_t>(ref->column) + (ref->fixedColumn ? 0 : columns);
            const auto row = static_cast<std::int64_t>(ref->row) + (ref->fixedRow ? 0 : rows);
            // A reference pushed off the sheet becomes an error text in its place while the rest
            // of the formula is kept: "A1+B2" moved up one row gives "#REF!+B1".
            if (column < 1 || column > kMaxColumns || row < 1 || row > kMaxRows) {
                out += "#REF!";
            } else {
                out += (ref->fixedColumn ? "$" : "") + ColumnLetters(static_cast<std::uint32_t>(column)) +
                       (ref->fixedRow ? "$" : "") + std::to_string(row);
            }
            at = ref->end;
            continue;
        }
        // A name or number is copied whole, so that its tail is never read as a reference.
        if (IsNameChar(c)) {
            while (at < formula.size() && IsNameChar(formula[at])) {
                out += formula[at++];
            }
            continue;
        }
        out += c;
        ++at;
    }
    return out;
}

namespace {

// Recursive descent over a formula in the file's form, its depth bounded by kMaxFormulaNesting. Every
// method leaves `unsupported` set when the formula holds something this evaluator does not compute, and
// `tooDeep` (with `unsupported`, so that every level returns at once) when it nests too deeply.
class Evaluator {
public:
    Evaluator(std::string_view text, FormulaCells& cells) : text_(text), cells_(cells) {}

    std::optional<Value> Run() {
        Value result = Expression();
        // Tested before `unsupported_`, which is set as well in this case: too deep a formula has
        // a value, an error, whereas an unsupported one has none.
        if (tooDeep_) {
            return Value::Error("#VALUE!");
        }
        // Characters left over, as the "&" in "1&2", mean that only a beginning was understood, so
        // its value is not given out.
        if (unsupported_ || at_ != text_.size()) {
            return std::nullopt;
        }
        return result;
    }

private:
    static bool IsError(const Value& v) { return v.Kind() == ValueKind::Error; }

    // A cell's value in arithmetic: empty 0, a number, a text that reads as a number, a truth value as
    // 1 or 0; any other text #VALUE!.
    Value Arithmetic(const Value& v) const {
        switch (v.Kind()) {
        case ValueKind::Empty:
            return Value::Number(0);
        case ValueKind::Number:
        case ValueKind::Error:
            return v;
        case ValueKind::Boolean:
            return Value::Number(v.Boolean() ? 1 : 0);
        case ValueKind::Text:
            if (const std::optional<double> number = TypedNumber(v.Text())) {
                return Value::Number(*number);
            }
            return Value::Error("#VALUE!");
        }
        return v;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Enters a bracket or a sum; false (and the evaluation stopped) beyond the nesting allowed.
    bool Enter() {
        // Depth 256 is still accepted and 257 stops the evaluation. The caller lowers the depth
        // again after the bracket or sum, so neighbours such as "(1)+(2)" do not add up.
        if (++depth_ > kMaxFormulaNesting) {
            tooDeep_ = true;
            unsupported_ = true;
            return false;
        }
        return true;
    }

    // Sums and differences, taken from the left: "8-3-2" is (8-3)-2 = 3. Term consumes products
    // first, which gives * and / their precedence. An unknown character simply ends the loop and
    // is left to the caller.
    Value Expression() {
        Value left = Term();
        while (!unsupported_ && at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            const char op = text_[at_++];
            const Value right = Term();
            left = Combine(left, right, op);
        }
        return left;
    }

    // Works from the left like Expression: "8/4/2" is (8/4)/2 = 1.
    Value Term() {
        Value left = Factor();
        while (!unsupported_ && at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '/')) {
            const char op = text_[at_++];
            const Value right = Factor();
            left = Combine(left, right, op);
        }
        return left;
    }

    Value Combine(const Value& a, const Value& b, char op) const {
        // An operand that could not be computed is an empty value, so this test must come before
        // the numbers are read.
        if (unsupported_) {
            return Value();
        }
        // With errors on both sides the left one wins.
        if (IsError(a)) {
            return a;
        }
        if (IsError(b)) {
            return b;
        }
        const double x = *a.Number();
        const double y = *b.Number();
        switch (op) {
        case '+':
            return Value::Number(x + y);
        case '-':
            return Value::Number(x - y);
        case '*':
            return Value::Number(x * y);
        default:
            // Expression and Term pass only the four operators, so this branch is the division.
            if (y == 0) {
                return Value::Error("#DIV/0!");
            }
            return Value::Number(x / y);
        }
    }

    // Leading signs are counted, not nested: "----1" is 1.
    Value Factor() {
        bool negative = false;
        while (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) {
            // Each "-" flips the sign and "+" leaves it. As signs are read here, below Term,
            // "2*-3" works and "-2*3" negates the 2 first.
            negative = negative != (text_[at_++] == '-');
        }
        const Value v = Operand();
        if (!negative || unsupported_ || IsError(v)) {
            return v;
        }
        return Value::Number(-*v.Number());
    }

    // The smallest unit: a bracket, a number, a cell or a SUM. Anything else, a quoted text
    // included, marks the formula as unsupported.
    Value Operand() {
        if (Take('(')) {
            if (!Enter()) {
                return Value();
            }
            Value v = Expression();
            --depth_;
            if (!Take(')')) {
                unsupported_ = true;
            }
            return v;
        }
        if (at_ < text_.size() &&
            (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) {
            return NumberLiteral();
        }
        // Trying a reference before the function does no harm to "SUM(": three letters without
        // digits are no reference.
        if (const std::optional<Reference> ref = ReferenceAt(text_, at_)) {
            at_ = ref->end;
            if (at_ < text_.size() && text_[at_] == ':') {
                unsupported_ = true; // a range outside a sum
                return Value();
            }
            return Arithmetic(cells_.ValueAt(CellAddress{ref->row, ref->column}));
        }
        // The comparison is exact, so the name has to be in capitals already, as NormaliseFormula
        // leaves it.
        if (text_.substr(at_, 4) == "SUM(") {
            at_ += 4;
            if (!Enter()) {
                return Value();
            }
            Value v = Sum();
            --depth_;
            return v;
        }
        unsupported_ = true;
        return Value();
    }

    // Collects the longest run that can belong to a number, then lets from_chars judge it. A sign
    // belongs to it only right after "E": "2E+3" is one literal, while "2+3" ends after the 2.
    Value NumberLiteral() {
        std::size_t end = at_;
        while (end < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                ((text_[end] == 'E') && end + 1 < text_.size()) ||
                ((text_[end] == '+' || text_[end] == '-') && end > at_ && text_[end - 1] == 'E'))) {
            ++end;
        }
        double number = 0;
        const auto [ptr, error] = std::from_chars(text_.data() + at_, text_.data() + end, number);
        // The whole run must convert: "1.2.3" stops at the second point, and "1E999" is out of
        // range for a double, so both are unsupported.
        if (error != std::errc() || ptr != text_.data() + end) {
            unsupported_ = true;
            return Value();
        }
        at_ = end;
        return Value::Number(number);
    }

    // The range at `at_` when a sum's argument is one ("B2:C5", or a lone reference "B2"), moving past it.
    std::optional<CellRange> RangeArgument() {
        const std::optional<Reference> first = ReferenceAt(text_, at_);
        if (!first) {
            return std::nullopt;
        }
        std::size_t end = first->end;
        Reference last = *first;
        if (end < text_.size() && text_[end] == ':') {
            if (const std::optional<Reference> second = ReferenceAt(text_, end + 1)) {
                last = *second;
                end = second->end;
            }
        }
        // The argument must end here. For "B2*2" nothing is returned and `at_` has not moved, so
        // Sum can read the same text again as an expression.
        if (end != text_.size() && text_[end] != ',' && text_[end] != ')') {
            return std::nullopt;
        }
        at_ = end;
        return MakeRange(CellAddress{first->row, first->column}, CellAddress{last.row, last.column});
    }

    // SUM( arguments ): ranges and references add their numbers, other arguments their value.
    Value Sum() {
        double total = 0;
        // The first error is kept, but reading goes on, so that a later unsupported part still
        // leaves the formula without a value.
        std::optional<Value> error;
        if (Take(')')) {
            return Value::Number(0);
        }
        do {
            // A lone reference is walked as a range too, so a text "5" in B2 adds nothing to
            // SUM(B2) but counts as 5 in SUM(B2+0).
            if (const std::optional<CellRange> range = RangeArgument()) {
                const bool walked = cells_.EachValueIn(*range, [&](const Value& v) {
                    if (v.IsNumber()) {
                        total += *v.Number();
                    } else if (IsError(v) && !error) {
                        error = v;
                    }
                });
                // A refused walk may leave a partial total; the flag makes Run drop it.
                unsupported_ = unsupported_ || !walked;
            } else {
                const Value v = Expression();
                if (IsError(v)) {
                    error = error ? error : v;
                } else if (!unsupported_) {
                    total += *v.Number();
                }
            }
        } while (!unsupported_ && Take(','));
        if (!unsupported_ && !Take(')')) {
            unsupported_ = true;
        }
        return error ? *error : Value::Number(total);
    }

    // Both the text and the cells are only referred to, so they must outlive the evaluator.
    std::string_view text_;
    FormulaCells& cells_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool unsupported_ = false;
    bool tooDeep_ = false;
};

} // namespace

// Each call starts with a fresh evaluator, so no position or flag carries over. A leading "=" is
// not accepted here.
std::optional<Value> EvaluateFormula(std::string_view formula, FormulaCells& cells) {
    return Evaluator(formula, cells).Run();
}

} // namespace selvane::workbook
