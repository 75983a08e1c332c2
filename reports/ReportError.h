#pragma once

#include <stdexcept>

namespace selvane::reports {

// A report that cannot be written (a missing picture, an unreadable unit file, a Reports folder that
// cannot be written). The message says what failed; no report file is left behind.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace selvane::reports
