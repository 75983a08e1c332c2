#pragma once
// The rules that refuse options and special requests that exclude each other. One rule set serves the unit
// windows and the project window; the two show different texts and icons for some rules and treat a series
// without rules differently, named by ConflictVariant.

#include "selection/Notice.h"
#include "selection/options/OptionFlags.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

enum class ConflictVariant {
    UnitWindow,    // the options frame of the unit windows: critical icon; a series without rules fails
    ProjectWindow, // the project defaults: their own texts, information icon; no terminal-box rule; a series
                   // without rules passes
};

struct ConflictCheck {
    bool passed = true;
    std::optional<Notice> notice; // the message of the first broken rule

    bool operator==(const ConflictCheck&) const = default;
};

// Tests the flags against the rules of the series (code with outer blanks removed) in their order and
// reports the first broken one. QBRA, QDRU and ZOLT have rules; for KRVE and any other text the result
// carries no message and fails in the unit-window variant, passes in the project-window variant.
ConflictCheck CheckOptionConflicts(const OptionFlags& flags, std::string_view series,
                                   ConflictVariant variant);

} // namespace selvane::selection
