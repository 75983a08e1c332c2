#pragma once
// The code by which the product tables key a unit's type: the model prices, the QDRU dimension rows and the
// KRVE water content.

#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// "ST" for the standard type, as a unit record stores it ("Std") or the windows name it ("Standard"); "DC"
// for district cooling as a unit record stores it ("DC"). None for any other text; outer blanks do not
// count, letter case does.
std::optional<std::string> TypeCodeOf(std::string_view type);

} // namespace selvane::engine
