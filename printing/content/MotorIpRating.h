#pragma once
// The motor IP rating of the Electrical Data block.

#include "engine/records/UnitRecord.h"

#include <string>
#include <string_view>

namespace selvane::printing {

// The enclosure class of the unit's fan motor ("IP 20", "IP 23", "IP 42", "IP 54"), read from the flags
// of its own series:
//  - QBRA: Opt5 (IP23 in region "E", else IP20, as its option name says) and Opt6 (IP20 60 Hz), then
//    Opt7/Opt8 "IP 54", then the special requests sq6/sq7 "IP 23" and sq8/sq9 "IP 42"; else "IP 20";
//  - QDRU: Opt3/Opt4 "IP 54", else "IP 20";
//  - ZOLT: Opt12/Opt13 "IP 54", else "IP 20";
//  - any other series: "IP 20".
// `regionCode` is RegionCode.
std::string MotorIpRating(const engine::UnitRecord& unit, std::string_view regionCode);

} // namespace selvane::printing
