#include "platform/workbook/WorkbookError.h"

#include <new>

namespace selvane::workbook {

std::string FailureText(const std::exception& error, std::string_view failed) {
    if (dynamic_cast<const WorkbookError*>(&error) != nullptr) {
        return error.what();
    }
    const std::string why =
        dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "there is not enough memory" : error.what();
    return std::string(failed) + ": " + why + ".";
}

} // namespace selvane::workbook
