/*
 * Gives a schedule's column choice its opening ticks, counts the ticked items and refuses a choice
 * that cannot make a sheet.
 */
#include "reports/schedule/ScheduleChoice.h"

#include <algorithm>

namespace selvane::reports {

ScheduleChoice ScheduleChoice::Defaults() {
    ScheduleChoice choice;
    // These 8 specified and 11 proposed ticks make 2 + 8 + 2 + 11 = 23 columns, so two more still
    // fit.
    choice.specified = {true, true, true, false, true, true, false, false, true, true, true, false};
    choice.proposed = {true, true, true, true,  true,  true,  true,  true,
                       true, true, true, false, false, false, false, false};
    return choice;
}

int ScheduleChoice::SpecifiedCount() const {
    return static_cast<int>(std::count(specified.begin(), specified.end(), true));
}

int ScheduleChoice::ProposedCount() const {
    return static_cast<int>(std::count(proposed.begin(), proposed.end(), true));
}

std::optional<std::string> ScheduleChoiceRefusal(const ScheduleChoice& choice) {
    if (choice.SpecifiedCount() == 0) {
        return kNoSpecifiedItemMessage;
    }
    // Exactly 25 columns pass, and a choice without proposed items is accepted.
    if (choice.Columns() > kMaxScheduleColumns) {
        return kTooManyColumnsMessage;
    }
    return std::nullopt;
}

} // namespace selvane::reports
