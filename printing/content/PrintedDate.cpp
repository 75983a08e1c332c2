/*
 * Puts a fixed label before a date rendered by rt::FormatDate, once with the day alone and once
 * with the time.
 */
#include "printing/content/PrintedDate.h"

#include "platform/runtime/Dates.h"

namespace selvane::printing {

std::string PrintedDateText(double date) {
    return "Printed  : " + rt::FormatDate(date, "DDD, MMM. D, YYYY");
}

std::string FooterDateText(double dateTime) {
    return "Printed: " + rt::FormatDate(dateTime, "ddd. mmmm d, yyyy \\@ h:mm ampm");
}

} // namespace selvane::printing
