#pragma once

#include <locale.h>

namespace selvane::rt {

// While it lives, the calling thread formats and reads numbers with the point, as the C locale does,
// whatever the process's locale says (the toolkit sets it from the desktop's language when the program
// starts: a German or Turkish desktop writes "26,7"). Libraries that format or parse numbers with the C
// library (printf, strtod) then put the point into the files they write. The thread takes the whole C
// locale, which the C library holds ready: nothing is allocated or looked up. Other threads are not
// affected.
class PointDecimalScope {
public:
    PointDecimalScope();
    ~PointDecimalScope();
    PointDecimalScope(const PointDecimalScope&) = delete;
    PointDecimalScope& operator=(const PointDecimalScope&) = delete;

private:
    locale_t previous_;
};

} // namespace selvane::rt
