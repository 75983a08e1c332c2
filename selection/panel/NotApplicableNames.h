#pragma once
// The option and special-request names that refills of a unit window's lists dropped while it adds or edits
// a unit, kept with that unit until Execute names them: a window forgets them when it shows another unit or
// project or starts another Add or Edit.

#include "selection/options/CheckList.h"
#include "selection/options/OptionFlags.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// What refilled the lists when an item was dropped: a range, or the power supply.
enum class DropCause { Range, Supply };

class NotApplicableNames {
public:
    // The names one refill of `list` dropped (", " and a name each, as ReapplyUnitOptions and ReapplyUnitSQs
    // give them); a name already held keeps the cause of its first drop.
    void Add(FlagKind list, std::string_view names, DropCause cause);
    // The messages Execute shows: one per cause, naming those of the names held that the lists shown now
    // lack (an item a later refill offers again was not dropped for good), with the range shown or the
    // supply shown as its heading (RangeHeading, SupplyHeading); none when the lists lack none of them.
    std::vector<std::string> Messages(std::string_view rangeText, std::string_view supplyText,
                                      const CheckList& options, const CheckList& specialRequests) const;
    void Clear() { names_.clear(); }

private:
    struct Name {
        FlagKind list;
        std::string text; // trimmed
        DropCause cause;
    };
    std::vector<Name> names_;
};

} // namespace selvane::selection
