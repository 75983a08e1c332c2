#include "platform/workbook/Value.h"

#include "platform/runtime/NumberText.h"

#include <charconv>

namespace selvane::workbook {

double SingleAsShown(float number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}

std::optional<double> Value::Number() const {
    if (const double* number = std::get_if<double>(&data_)) {
        return *number;
    }
    return std::nullopt;
}

const std::string& Value::Text() const {
    static const std::string empty;
    if (const std::string* text = std::get_if<std::string>(&data_)) {
        return *text;
    }
    if (const ErrorCode* error = std::get_if<ErrorCode>(&data_)) {
        return error->code;
    }
    return empty;
}

std::string Value::ToText() const {
    switch (Kind()) {
    case ValueKind::Empty:
        return "";
    case ValueKind::Number:
        return rt::CStr(std::get<double>(data_));
    case ValueKind::Boolean:
        return std::get<bool>(data_) ? "True" : "False";
    case ValueKind::Text:
    case ValueKind::Error:
        return Text();
    }
    return "";
}

} // namespace selvane::workbook
