/*
 * Keeps one constant table per series of the items that matter to the search, and looks them up by
 * series or by list and text. Row order is part of the data: a reader that takes the first ticked
 * filter or the first set coating depends on it. The spans and pointers returned refer to these
 * tables, so they stay valid for the whole run.
 */
#include "selection/options/CountedItems.h"

#include "platform/runtime/Text.h"

namespace selvane::selection {

namespace {

using enum FlagKind;
using enum CountedRole;

// Fin coating texts must match the flag table character for character, because their slots are
// found by comparing the two texts.
constexpr CountedItem kQbraItems[] = {
    {Option, "6mm Nylon Filter media with Rail", FilterMedium, "Nylon", true},
    {Option, "25mm Al Filter media with Rail", FilterMedium, "Aluminum", true},
    {SpecialRequest, "Blue Fin", FinCoating, "Blue"},
    {SpecialRequest, "Gold Fin", FinCoating, "Gold"},
    {SpecialRequest, "Copper Fin", FinCoating, "Copper"},
    {Option, "IP20 50 Hz.", Enclosure, ""},
    {Option, "IP23 50 Hz.", Enclosure, ""},
    {Option, "IP20 60 Hz.", Enclosure, ""},
    {Option, "IP54 50 Hz.", Enclosure, ""},
    {Option, "IP54 60 Hz.", Enclosure, ""},
};

constexpr CountedItem kQdruItems[] = {
    {Option, "25mm Al Filter media with Rail", FilterMedium, "Aluminum", true},
    {SpecialRequest, "Blue Fin", FinCoating, "Blue"},
    {SpecialRequest, "Gold Fin", FinCoating, "Gold"},
    {SpecialRequest, "Copper Fin", FinCoating, "Copper"},
    {Option, "IP54 50 Hz.", Enclosure, ""},
    {Option, "IP54 60 Hz.", Enclosure, ""},
};

// ZOLT keeps no window flag of its filter, and its fin coatings are options; Heresite rates as gold.
constexpr CountedItem kZoltItems[] = {
    {Option, "8mm Nylon Filter media with rail", FilterMedium, "Nylon"},
    {Option, "23mm Al Filter media with Rail", FilterMedium, "Aluminum"},
    {Option, "Blue Fin", FinCoating, "Blue"},
    {Option, "Heresite Fin", FinCoating, "Gold"},
    {Option, "Copper Fin", FinCoating, "Copper"},
    {Option, "IP54 50 Hz.", Enclosure, ""},
    {Option, "IP54 60 Hz.", Enclosure, ""},
};

} // namespace

std::span<const CountedItem> CountedItems(Series series) {
    switch (series) {
    case Series::QBRA:
        return kQbraItems;
    case Series::QDRU:
        return kQdruItems;
    case Series::ZOLT:
        return kZoltItems;
    case Series::KRVE:
    case Series::Other:
        break;
    }
    return {};
}

// The list is part of the key: "Blue Fin" is a special request for QBRA but an option for ZOLT, so
// asking for it as a QBRA option gives nullptr.
const CountedItem* FindCountedItem(Series series, FlagKind list, std::string_view text) {
    const std::string trimmed = rt::Trim(text);
    for (const CountedItem& item : CountedItems(series)) {
        if (item.list == list && item.text == trimmed) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace selvane::selection
