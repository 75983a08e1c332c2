/*
 * Turns a selection basis, its target and two percentages into a tolerance band and tests rated
 * values against it. The checks run in a fixed order, and only input that passes them all becomes
 * a range; negative figures make the band invalid, and the other early returns explain why every
 * size is listed.
 */
#include "selection/search/ToleranceBand.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::selection {

namespace {

bool KnownBasis(const std::string& basis) {
    return basis == "AFR" || basis == "TC" || basis == "SC";
}

} // namespace

bool ToleranceBand::Contains(double value) const {
    switch (kind) {
    case BandKind::ListAll:
        return true;
    case BandKind::Invalid:
        return false;
    case BandKind::Range:
        break;
    }
    // Both limits belong to the band.
    return lower <= value && value <= upper;
}

double BasisTarget(std::string_view basis, double airFlow, double totalDuty, double sensibleDuty) {
    const std::string b = rt::Trim(basis);
    if (b == "AFR")
        return airFlow;
    if (b == "TC")
        return totalDuty;
    if (b == "SC")
        return sensibleDuty;
    return 0;
}

ToleranceBand MakeToleranceBand(std::string_view basis, double target, double tolerance1Percent,
                                double tolerance2Percent) {
    ToleranceBand band;
    const std::string b = rt::Trim(basis);
    if (!KnownBasis(b)) {
        band.reason = "No selection basis: every rated size is listed";
        return band;
    }
    // Tested before the target, so a negative tolerance is refused even when the target is 0.
    if (tolerance1Percent < 0 || tolerance2Percent < 0) {
        band.kind = BandKind::Invalid;
        band.reason = "The tolerances " + rt::CStr(tolerance1Percent) + " % and " +
                      rt::CStr(tolerance2Percent) + " % give no band: a tolerance must not be negative";
        return band;
    }
    if (target < 0) {
        band.kind = BandKind::Invalid;
        band.reason = "The target " + rt::CStr(target) + " of the basis " + b + " is negative";
        return band;
    }
    if (target == 0) {
        band.reason = "No target for the basis " + b + ": every rated size is listed";
        return band;
    }
    // One zero is still a range: 0 % and 10 % on 1000 give 1000 to 1100.
    if (tolerance1Percent == 0 && tolerance2Percent == 0) {
        band.reason = "Both tolerances are 0: every rated size is listed";
        return band;
    }
    band.kind = BandKind::Range;
    // A target of 1000 with 10 % and 20 % gives 900 to 1200. A lower tolerance above 100 % would
    // go negative, so the limit stops at 0.
    band.lower = std::max(0.0, (1 - tolerance1Percent / 100) * target);
    band.upper = (1 + tolerance2Percent / 100) * target;
    return band;
}

} // namespace selvane::selection
