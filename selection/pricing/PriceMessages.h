#pragma once
// The messages a pricing run has for the engineer, in the order they arose, and the single-unit window's
// once-only warning about a missing price (its SQPriceWarned, which Add New and Edit clear). The multi-unit
// window shows no message box while it walks its sheet, but a missing price is never a silent 0 there
// either: the run collects the message once as a notice, which the window shows beside its row.

#include "selection/Notice.h"

#include <vector>

namespace selvane::selection {

inline constexpr const char* kMissingPriceMessage =
    "SQ Price does not exist for the selected SQ,Please check the SQ Price with Marketing";

class PriceMessages {
public:
    // `sqPriceWarned`: the single-unit window's flag, kept by the caller between runs; nullptr for the
    // multi-unit window.
    explicit PriceMessages(bool* sqPriceWarned = nullptr) : sqPriceWarned_(sqPriceWarned) {}

    // A price is missing or zero: the message, in the single-unit window once until the caller clears the
    // flag, in the multi-unit window once per run.
    void MissingPrice();
    void Add(Notice notice) { notices_.push_back(std::move(notice)); }
    const std::vector<Notice>& Notices() const { return notices_; }

private:
    bool* sqPriceWarned_;
    bool missingCollected_ = false; // the multi-unit window's message of this run
    std::vector<Notice> notices_;
};

} // namespace selvane::selection
