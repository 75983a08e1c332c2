#pragma once
// The options and special requests that a unit's search counts: its filter media and fin coatings, which
// enter the coil calculations, and its motor enclosure. Ticking or unticking one of them after Execute
// changes what the unit was selected on; every other item enters only the unit's price and designation,
// which Update composes from the ticks it reads.

#include "selection/options/OptionFlags.h"

#include <string_view>

namespace selvane::selection {

// True for an item of that list whose text (trimmed) begins with a filter medium ("6mm Nyl", "25mm Al",
// "8mm Nyl", "23mm Al"); with `enclosuresAndFins`, also an enclosure option ("IP20 50", "IP23 50",
// "IP54 50", "IP20 60", "IP54 60"), a fin-coating option (ZOLT: "Blue Fin", "Heresite Fin", "Copper Fin")
// or a fin-coating special request ("Blue Fin", "Gold Fin", "Copper Fin").
bool SearchCountsItem(FlagKind list, std::string_view itemText, bool enclosuresAndFins);

} // namespace selvane::selection
