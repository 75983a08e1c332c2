#include "platform/db/Database.h"

#include <charconv>
#include <cmath>

namespace selvane::db {

namespace {

// The leading number of a text, as a numeric reading of a text cell: blanks skipped, then an optional
// sign, digits, point and exponent; 0 when the text does not start with a number. The point is the
// decimal point whatever the process locale.
double LeadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    const char* const end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    return result.ec != std::errc() || !std::isfinite(value) ? 0.0 : value;
}

} // namespace

double Value::AsDouble() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&data_))
        return *d;
    if (const auto* s = std::get_if<std::string>(&data_))
        return LeadingNumber(*s);
    return 0.0;
}

std::int64_t Value::AsInt() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_))
        return *i;
    return static_cast<std::int64_t>(std::llround(AsDouble()));
}

std::string Value::AsText() const {
    if (const auto* s = std::get_if<std::string>(&data_))
        return *s;
    char buffer[64];
    std::to_chars_result result{};
    if (const auto* i = std::get_if<std::int64_t>(&data_))
        result = std::to_chars(buffer, buffer + sizeof buffer, *i);
    else if (const auto* d = std::get_if<double>(&data_))
        result = std::to_chars(buffer, buffer + sizeof buffer, *d);
    else
        return {};
    return std::string(buffer, result.ptr);
}

} // namespace selvane::db
