#pragma once
// The power of the electric heater of a series and size, as the heater option names print it.

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::printing {

// The heater's watts from tblheater of the program folder's FCU.dat followed by " W]" ("1000 W]"). The
// series is matched without its outer blanks, the size code as a number ("06" finds size 6). A series and
// size without a row (or a size code that is no number) give an empty text, so the name still closes.
// Throws db::DbError when the database or the table cannot be read.
std::string HeaterWattage(const std::filesystem::path& programFolder, std::string_view size,
                          std::string_view series);

} // namespace selvane::printing
