#pragma once
// The tolerance band of a search: the rated value on the selection basis ("AFR" air flow, "TC" total
// duty, "SC" sensible duty) must lie between (1 - tol1/100) x target and (1 + tol2/100) x target, both
// edges included, in the unit's display captions.

#include <string>
#include <string_view>

namespace selvane::selection {

enum class BandKind {
    Range,   // lower <= value <= upper
    ListAll, // no filter: both tolerances 0, a target of 0, or no known basis
    Invalid, // the tolerances give no band (a negative tolerance); nothing is listed
};

struct ToleranceBand {
    BandKind kind = BandKind::ListAll;
    double lower = 0;
    double upper = 0;
    std::string reason; // why the band lists everything or nothing

    bool Contains(double value) const;
};

// The band of a target. A lower tolerance of 100 % or more reaches down to 0 (the lower edge is never
// raised to the target, nor does it go below 0). Both tolerances 0, a target of 0 or an unknown basis
// list every rated candidate; a negative tolerance or a negative target gives an invalid band.
ToleranceBand MakeToleranceBand(std::string_view basis, double target, double tolerance1Percent,
                                double tolerance2Percent);

// The target of the basis (trimmed): "AFR" the air flow, "TC" the total duty, "SC" the sensible duty;
// 0 for any other basis.
double BasisTarget(std::string_view basis, double airFlow, double totalDuty, double sensibleDuty);

} // namespace selvane::selection
