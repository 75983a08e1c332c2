#pragma once
// The QBRA catalogue page: the rows of the row table of the chosen type and rows, rated for cooling at the
// window's conditions and three ESPs and, on change-over and A-row pages, for heating beside them.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/ConditionNumbers.h"
#include "catalogue/PageFrame.h"
#include "engine/messages/Notifier.h"

#include <filesystem>

namespace selvane::catalogue {

// The frame's differences for QBRA: rows "A" have a separate heating coil.
PageSeries QbraPageSeries();

// GenerateCatalogueQBRA: the page from template cbcw, cbhw (range "CB") or cecw, cehw (other ranges,
// without the ESP column), the hot-water ones for rows "A" or a ticked change-over box. A choice of type
// and rows that has no row table writes no page and says so. Throws when the template, the database or a
// table is missing.
PageOutcome GenerateCatalogueQBRA(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier);

} // namespace selvane::catalogue
