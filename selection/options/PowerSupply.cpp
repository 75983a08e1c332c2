/*
 * Reads the frequency by position: in "208/230 60 Hz." eight characters precede the 60.
 */
#include "selection/options/PowerSupply.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::selection {

int SupplyFrequencyHz(std::string_view powerSupply) {
    return static_cast<int>(rt::Val(rt::Mid(powerSupply, 9, 2)));
}

} // namespace selvane::selection
