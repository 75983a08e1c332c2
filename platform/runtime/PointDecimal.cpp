#include "platform/runtime/PointDecimal.h"

#include <stdexcept>

namespace selvane::rt {

PointDecimalScope::PointDecimalScope() {
    // The thread's locale as it stands (the process's, unless the thread has one of its own), with the
    // numeric category of C.
    const locale_t current = duplocale(uselocale(locale_t{}));
    if (current == locale_t{}) {
        throw std::runtime_error("The locale of the thread cannot be copied.");
    }
    point_ = newlocale(LC_NUMERIC_MASK, "C", current);
    if (point_ == locale_t{}) {
        freelocale(current);
        throw std::runtime_error("The C locale's numbers cannot be set up.");
    }
    previous_ = uselocale(point_);
}

PointDecimalScope::~PointDecimalScope() {
    uselocale(previous_);
    freelocale(point_);
}

} // namespace selvane::rt
