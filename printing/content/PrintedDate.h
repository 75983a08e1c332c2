#pragma once

#include <string>

namespace selvane::printing {

// "Printed  : " and the date in the pattern "DDD, MMM. D, YYYY": "Printed  : Thu, Dec. 10, 2026".
std::string PrintedDateText(double date);

// "Printed: " and the date and time in the pattern "ddd. mmmm d, yyyy \@ h:mm ampm", the default text of
// a page footer: "Printed: Thu. December 10, 2026 @ 3:05 PM".
std::string FooterDateText(double dateTime);

} // namespace selvane::printing
