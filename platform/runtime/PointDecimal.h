#pragma once

#include <locale.h>

namespace selvane::rt {

// While it lives, the calling thread reads and writes numbers with the point, as the C locale does,
// whatever the process's locale says (the toolkit sets it from the desktop's language when the program
// starts: a German or Turkish desktop writes "26,7"). Libraries that format or parse numbers with the C
// library (printf, strtod) then put the point into the files they write. Only the numeric category
// changes; the other categories stay as the process has them. Other threads are not affected.
class PointDecimalScope {
public:
    PointDecimalScope();
    ~PointDecimalScope();
    PointDecimalScope(const PointDecimalScope&) = delete;
    PointDecimalScope& operator=(const PointDecimalScope&) = delete;

private:
    locale_t previous_ = nullptr;
    locale_t point_ = nullptr;
};

} // namespace selvane::rt
