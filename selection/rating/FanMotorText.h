#pragma once
// The number of fans and motors of a unit size, as the performance data sheet prints it ("2 / 1").

#include "platform/db/Database.h"

#include <string>
#include <string_view>

namespace selvane::selection {

// Reads the FanMotor table of the series (FanMotorQBRA, FanMotorQDRU, FanMotorZOLT, FanMotorKRVE; the
// series trimmed, compared case-sensitively) for the size code (trimmed): the fans (position 1), " / ",
// the motors (position 2), each in its plain text form, a Null adding nothing. Empty for any other series
// and when the size has no row or more than one. Throws db::DbError when the table is missing.
std::string FanMotorData(db::Connection& product, std::string_view series, std::string_view size);

// The text as the unit record's six-character FanMotor member keeps it: its first six characters.
std::string FanMotorField(std::string_view text);

} // namespace selvane::selection
