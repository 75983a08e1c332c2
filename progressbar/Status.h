#pragma once

#include "progressbar/TavrelExport.h"

#include <cstdint>

namespace tavrel {

/// What a member of the control reports: Ok, or the run-time error that stopped it.
enum class Status {
    Ok,
    DivisionByZero, ///< Value set while Max equals Min
    Overflow,       ///< a number outside the 32-bit (or, for the hatch, 16-bit) range
};

/// The message text of a status, for a host that shows it.
TAVREL_EXPORT const char* StatusText(Status status);

/// A 32-bit result with the status of the conversion that produced it.
struct LongResult {
    Status status = Status::Ok;
    std::int32_t value = 0;
    bool operator==(const LongResult&) const = default;
};

} // namespace tavrel
