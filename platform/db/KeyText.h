#pragma once
// How the product databases compare text keys: case-insensitively (ASCII and Windows-1252 letters alike)
// with trailing blanks ignored, so "QBRA " finds "QBRA" and "high" finds "High".

#include <string_view>

namespace selvane::db {

// <0, 0 or >0 as `a` sorts before, with or after `b` under the key rule.
int CompareKeyText(std::string_view a, std::string_view b);
inline bool KeyTextEqual(std::string_view a, std::string_view b) {
    return CompareKeyText(a, b) == 0;
}
std::string_view TrimTrailingBlanks(std::string_view text);

} // namespace selvane::db
