#pragma once
// The Generate command of the catalogue generator window: the boxes read, the limits of the series loaded
// in the captions shown, the conditions checked (unless the checks are switched off), and the page of the
// series written.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/CatalogueMessage.h"
#include "catalogue/PageFrame.h"
#include "engine/messages/Notifier.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace selvane::catalogue {

struct GenerateOutcome {
    // Shown one after another before anything else: a box that holds no number, the limit codes the series
    // lacks, every check that failed.
    std::vector<CatalogueMessage> messages;
    // The page of the series, when the checks passed: its workbook, or why it stopped.
    std::optional<PageOutcome> page;
};

// Generate for the series text as listed: "QBRA", "QDRU", "ZOLT" and "KRVE" write their pages.
GenerateOutcome Generate(const CatalogueConditions& conditions, bool checkLimits, CatalogueData& data,
                         const std::filesystem::path& programFolder, engine::Notifier& notifier);

} // namespace selvane::catalogue
