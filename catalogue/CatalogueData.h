#pragma once
// What the catalogue pages read: the engineering tables in memory (conversion, enthalpy, fan data,
// catalogue factors) and the connections to FCU.dat (QBRA catalogue rows, limits, series) and FCU.dta
// (the ZOLT catalogue rows). The same data a unit rating reads, loaded once by the window.

#include "selection/rating/RatingData.h"

namespace selvane::catalogue {

using CatalogueData = selection::RatingData;

} // namespace selvane::catalogue
