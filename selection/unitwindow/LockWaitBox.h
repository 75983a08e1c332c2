#pragma once
// How the windows wait for another copy of the program that holds a project's lock.

#include "engine/records/LockWait.h"

#include <chrono>
#include <string>

namespace selvane::selection {

// Shows the wait at once with the wait cursor; when the lock is still held after its patience (kPatience
// in the program), asks the engineer in a message box that names the cause whether to try again (Retry) or
// to give up (Cancel: the change is not made and nothing is changed). The box is modal over the active
// window.
class LockWaitBox : public engine::LockWait {
public:
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit LockWaitBox(std::chrono::milliseconds patience = kPatience) : patience_(patience) {}

    std::chrono::milliseconds Patience() const override { return patience_; }
    void Begin() const override;
    void End() const override;
    bool TryAgain(const std::string& cause) const override;

private:
    std::chrono::milliseconds patience_;
};

} // namespace selvane::selection
