#pragma once

#include <string>
#include <string_view>

namespace selvane::engine {

// The tool tip text of an input box that shows its allowed range, for instance
// "Limits [ °F ] :  60  to  90": the caption trimmed of blanks, each bound in the general text of a
// single-precision number (up to seven significant digits, "." as decimal separator). The windows'
// SetLimitsTip puts this text on the box when it receives the focus.
std::string LimitsTipText(float low, float high, std::string_view caption);

} // namespace selvane::engine
