#pragma once
// Project defaults on a power supply the region of this installation does not offer. A projects folder may be
// shared by installations of different regions: defaults set on "220V/1P/60 Hz." in a region that offers it
// are opened where only 50 Hz is offered, and the lists there hold none of their options.

#include <string>
#include <string_view>
#include <vector>

namespace selvane::project {

// True when the power-supply list of `series` in the region offers `supply`; a blank supply names nothing
// and counts as offered.
bool SupplyOffered(std::string_view series, std::string_view regionCode, std::string_view supply);

// What the defaults tab says when it shows defaults on such a supply: they stay as stored until another
// supply is chosen.
std::string UnofferedSupplyMessage(std::string_view supply);

// What it says when another supply is chosen for them and that supply's lists lack some of their options
// and special requests (`items`), which are taken off.
std::string DroppedDefaultsMessage(std::string_view supply, const std::vector<std::string>& items);

} // namespace selvane::project
