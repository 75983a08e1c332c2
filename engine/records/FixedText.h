#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace selvane::engine {

// A text member as the record stores it and a box shows it: up to its first zero byte, padded with blanks
// to its width in characters (the printed sheets and the reports show fixed-width texts with their trailing
// blanks).
std::string AsStored(std::string_view text, std::size_t width);

} // namespace selvane::engine
