/*
 * Derives the printed enclosure class of the motor from the unit's option and special-request
 * flags, with one rule per series and "IP 20" wherever no flag decides.
 */
#include "printing/content/MotorIpRating.h"

#include "printing/content/SheetUnit.h"

namespace selvane::printing {

namespace {

// The first set flag wins, so the order of the tests is a ranking: with Opt 6 and Opt 7 both set
// the result is "IP 20".
std::string QbraRating(const engine::UnitRecord& u, std::string_view regionCode) {
    if (Opt(u, 5)) {
        return regionCode == "E" ? "IP 23" : "IP 20";
    }
    if (Opt(u, 6)) {
        return "IP 20";
    }
    if (Opt(u, 7) || Opt(u, 8)) {
        return "IP 54";
    }
    if (Sq(u, 6) || Sq(u, 7)) {
        return "IP 23";
    }
    if (Sq(u, 8) || Sq(u, 9)) {
        return "IP 42";
    }
    return "IP 20";
}

} // namespace

std::string MotorIpRating(const engine::UnitRecord& unit, std::string_view regionCode) {
    switch (SheetSeries(unit)) {
    case selection::Series::QBRA:
        return QbraRating(unit, regionCode);
    case selection::Series::QDRU:
        return Opt(unit, 3) || Opt(unit, 4) ? "IP 54" : "IP 20";
    case selection::Series::ZOLT:
        return Opt(unit, 12) || Opt(unit, 13) ? "IP 54" : "IP 20";
    default:
        return "IP 20";
    }
}

} // namespace selvane::printing
