#pragma once
// How a project's lock waits while another copy of the program holds it.

#include <chrono>
#include <string>

namespace selvane::engine {

// What a project's lock (ProjectLock) does when another copy of the program holds it: the lock is tried for
// Patience(); while it is still held then, TryAgain decides whether to try for as long again or to give up,
// in which case nothing is changed. The program's windows show the wait and ask the engineer; tools and tests
// wait plainly (PlainLockWait).
class LockWait {
public:
    virtual ~LockWait() = default;

    // How long the lock is tried before TryAgain is asked.
    virtual std::chrono::milliseconds Patience() const = 0;
    // The lock was not had at once: the wait begins. Every Begin is followed by one End, however the wait
    // ends (the lock had, given up, or an exception).
    virtual void Begin() const {}
    virtual void End() const {}
    // The lock is still held after Patience(); `cause` names the project and what holds it. True to try
    // again for Patience(), false to give up.
    virtual bool TryAgain(const std::string& cause) const = 0;
};

// Waits up to its patience once and then gives up, asking nothing.
class PlainLockWait : public LockWait {
public:
    static constexpr std::chrono::milliseconds kPatience{20000};

    explicit PlainLockWait(std::chrono::milliseconds patience = kPatience) : patience_(patience) {}

    std::chrono::milliseconds Patience() const override { return patience_; }
    bool TryAgain(const std::string&) const override { return false; }

private:
    std::chrono::milliseconds patience_;
};

} // namespace selvane::engine
