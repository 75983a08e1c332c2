#include "selection/options/PowerSupply.h"

namespace selvane::selection {

int SupplyFrequencyHz(std::string_view powerSupply) {
    constexpr std::size_t kFirst = 8;
    constexpr std::size_t kLength = 2;
    if (powerSupply.size() <= kFirst) {
        return 0;
    }
    int hz = 0;
    for (const char c : powerSupply.substr(kFirst, kLength)) {
        if (c == ' ') {
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        hz = hz * 10 + (c - '0');
    }
    return hz;
}

} // namespace selvane::selection
