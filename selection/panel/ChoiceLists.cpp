/*
 * Supplies the fixed texts of the choice boxes and reads meaning back from them. The texts double
 * as data: RangeCode takes the first two characters of a range, and SupplyFrequencyHz takes
 * characters 9 and 10 of a power supply. A new or changed text has to keep those positions.
 */
#include "selection/panel/ChoiceLists.h"

#include "platform/runtime/Text.h"

namespace selvane::selection {

std::optional<std::vector<std::string>> RangeItems(std::string_view series,
                                                   const UnitWindowVariant& variant) {
    if (series == "QBRA") {
        return std::vector<std::string>{"CB  Ceiling Concealed with Back Plenum", "CE  Ceiling Exposed",
                                        "VC  Vertical Concealed", "VE  Vertical Exposed"};
    }
    // ZOLT without the variant's consent falls through to nullopt, like an unknown series.
    if (series == "QDRU" || (series == "ZOLT" && variant.offersZolt)) {
        return std::vector<std::string>{"CB  Ceiling Concealed with Back Plenum"};
    }
    if (series == "KRVE") {
        return std::vector<std::string>{"CC  Cassette ", "HW  High Wall", "FM  Floor Mounted",
                                        "CM  Ceiling Mounted"};
    }
    return std::nullopt;
}

std::vector<std::string> PowerSupplyItems(std::string_view series, std::string_view regionCode) {
    if (series == "KRVE") {
        return {"220/240 50 Hz.", "208/230 60 Hz."};
    }
    std::vector<std::string> items{"220V/1P/50 Hz."};
    // The region code is compared untrimmed, so "R " would not add the 60 Hz supply.
    if (series == "QBRA" && (regionCode == "R" || regionCode == "U")) {
        items.emplace_back("220V/1P/60 Hz.");
    }
    return items;
}

std::vector<std::string> MultiUnitSeriesItems() {
    return {"QBRA", "QDRU", "KRVE"};
}

std::string RangeCode(std::string_view rangeText) {
    return rt::Left(rangeText, 2);
}

bool HasHeatingDuty(std::string_view coil, bool changeOver) {
    // Any coil text other than "Cooling" counts as heating, an empty one too; "Cooling" itself
    // needs the change-over.
    return rt::Trim(coil) != kCoolingOnly || changeOver;
}

} // namespace selvane::selection
