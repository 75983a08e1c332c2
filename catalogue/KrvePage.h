#pragma once
// The KRVE catalogue page: every size of the range at the three fan speeds, rated from the catalogue tables
// (KrvePageRows.h), on the cooling template kcw without an ESP column.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/ConditionNumbers.h"
#include "catalogue/PageFrame.h"
#include "engine/messages/Notifier.h"

#include <filesystem>

namespace selvane::catalogue {

// The frame's differences for KRVE: the series has no heating coil, so neither the rows choice nor the
// change-over box make a hot-water page; its rows ignore the fin coating, so C4 names the standard fin
// only.
PageSeries KrvePageSeries();

// GenerateCatalogueKRVE: the page of the range and type chosen, titled by the coil rows of its last size
// ("KRVE | Standard | CC | 3 Rows | 2 Pipe"). A water temperature difference that the catalogue does not
// rate writes no page and says so; a page whose water temperatures the catalogue lists no ratings for is
// written without rows, and its closing message says so. Throws when the template, the database or a table is
// missing.
PageOutcome GenerateCatalogueKRVE(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier);

} // namespace selvane::catalogue
