#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace selvane::workbook {

enum class ValueKind { Empty, Number, Text, Boolean, Error };

// The number a single-precision value shows: the double of its shortest decimal that reads back as the same
// single (37.1f is 37.1, not the 37.0999984741211 that widening it gives).
double SingleAsShown(float number);

// A value as a cell holds it, or as a formula gives it: nothing, a number, a text, a truth value or an
// error of the spreadsheet ("#VALUE!", "#DIV/0!", ...).
class Value {
public:
    Value() = default;
    static Value Number(double number) { return Value(Data(number)); }
    // A single-precision number is the decimal it shows (SingleAsShown), never widened bit for bit.
    template <std::same_as<float> Single> static Value Number(Single number) {
        return Number(SingleAsShown(number));
    }
    static Value Text(std::string text) { return Value(Data(std::move(text))); }
    static Value Boolean(bool truth) { return Value(Data(truth)); }
    static Value Error(std::string code) { return Value(Data(ErrorCode{std::move(code)})); }

    ValueKind Kind() const { return static_cast<ValueKind>(data_.index()); }
    bool IsEmpty() const { return Kind() == ValueKind::Empty; }
    bool IsNumber() const { return Kind() == ValueKind::Number; }
    bool IsText() const { return Kind() == ValueKind::Text; }

    // The number of a number value; nothing for every other kind.
    std::optional<double> Number() const;
    // The text of a text value, the code of an error; "" for every other kind.
    const std::string& Text() const;
    bool Boolean() const { return Kind() == ValueKind::Boolean && std::get<bool>(data_); }

    // The value as the program's runtime turns it into text: numbers in their general form ("400",
    // "45.3"), texts as they are, truth values "True" and "False", errors their code, nothing "".
    std::string ToText() const;

    bool operator==(const Value&) const = default;

private:
    struct ErrorCode {
        std::string code;
        bool operator==(const ErrorCode&) const = default;
    };
    using Data = std::variant<std::monostate, double, std::string, bool, ErrorCode>;
    explicit Value(Data data) : data_(std::move(data)) {}

    Data data_;
};

} // namespace selvane::workbook
