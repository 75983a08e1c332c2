#pragma once

namespace selvane::desktop {

// The hourglass pointer over every window of the program for the object's lifetime: while the program works
// and takes no input. The pointer as it was comes back however the scope is left, an exception included.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace selvane::desktop
