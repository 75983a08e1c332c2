#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace selvane::workbook {

// Any failure of the workbook layer: a bad address or sheet name, a file that cannot be read or written.
// The message says what is wrong and names the file, sheet or cell concerned.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window says when reading, checking or writing a workbook failed: a WorkbookError's own message;
// for any other failure `failed` ("The workbook "…" could not be read") and why, in words ("there is not
// enough memory" when the memory ran out).
std::string FailureText(const std::exception& error, std::string_view failed);

} // namespace selvane::workbook
