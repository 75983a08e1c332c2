#include "platform/runtime/PointDecimal.h"

namespace selvane::rt {

// The C locale asked for whole is the C library's own object, never allocated.
PointDecimalScope::PointDecimalScope() : previous_(uselocale(newlocale(LC_ALL_MASK, "C", locale_t{}))) {}

PointDecimalScope::~PointDecimalScope() {
    uselocale(previous_);
}

} // namespace selvane::rt
