#pragma once

#include <stdexcept>

namespace selvane::workbook {

// Any failure of the workbook layer: a bad address or sheet name, a file that cannot be read or written.
// The message says what is wrong and names the file, sheet or cell concerned.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace selvane::workbook
