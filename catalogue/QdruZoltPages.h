#pragma once
// The QDRU and ZOLT catalogue pages: every size of the series at three speeds and the window's three ESPs,
// rated for cooling and, on change-over and one-row heating coil pages, for heating beside them; the ZOLT
// change-over and A-row heating over the ZOLT catalogue row tables of the engineering database.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/ConditionNumbers.h"
#include "catalogue/PageFrame.h"
#include "catalogue/SizeRows.h"
#include "engine/messages/Notifier.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::catalogue {

// The frame's differences: QDRU has a separate heating coil on rows "A" and "B" and needs the hot-water
// leaving temperature for a ticked change-over box too; ZOLT has it on rows "A" only.
PageSeries QdruPageSeries();
PageSeries ZoltPageSeries();

// Filter code of the model texts: "F2" for "Aluminum" (trimmed), else "G2".
std::string PageFilterCode(std::string_view filter);
// Motor code of the model texts by series and IP rating (compared exactly): QDRU IP20 "A5" at 50 Hz else
// "A6", IP54 "B5" or "B6"; ZOLT IP20 "A5", IP23 and IP42 "SQ", IP54 "B5"; anything else "".
std::string PageMotorCode(std::string_view series, std::string_view ip, bool fiftyHz);

// The cooling block of a series, type and rows choice (trimmed); none where the series rates no sizes for
// it (ZOLT rows "A" are rated over the ZOLT row table instead).
std::optional<CoolingBlock> CoolingBlockFor(std::string_view series, std::string_view type,
                                            std::string_view rows);
// The QDRU heating block after the cooling block: the change-over coil of Standard 3 and 4 rows when the
// box is ticked, the one-row coil of rows "A" and "B"; none otherwise.
std::optional<HeatingBlock> QdruHeatingBlockFor(std::string_view type, std::string_view rows,
                                                bool changeOver);
// The ZOLT catalogue row table of the engineering database for rows "3", "4" (change-over heating) and "A"
// (cooling and one-row heating); none for other rows.
std::optional<RowTable> ZoltRowTableFor(std::string_view rows);

// The title of C1 (rows "3", "4", "A", "B"; "" for another rows choice).
std::string QdruZoltTitle(std::string_view series, const CatalogueConditions& conditions);

// GenerateCatalogueQDRU and GenerateCatalogueZOLT: the page from template cbcwd, or cbhwd for a separate
// heating coil or a ticked change-over box. A choice of type and rows without rows writes no page and says
// so. "Please check the ESP." of the fan look-ups goes to `notifier` with the size and speed it concerns.
// Throws when the template, the database or a table is missing.
PageOutcome GenerateCatalogueQDRU(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier);
PageOutcome GenerateCatalogueZOLT(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier);

} // namespace selvane::catalogue
