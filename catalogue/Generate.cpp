/*
 * Runs the command as a chain of steps in which each can end it early: read the boxes, load the
 * limits, check the conditions, write the page. The limits come after the numbers because loading
 * them takes the dry bulb. Messages gather in the outcome along the way, and its page stays empty
 * whenever a step stops the run.
 */
#include "catalogue/Generate.h"

#include "catalogue/CatalogueLimits.h"
#include "catalogue/ConditionNumbers.h"
#include "catalogue/KrvePage.h"
#include "catalogue/QbraPage.h"
#include "catalogue/QdruZoltPages.h"
#include "platform/db/Database.h"
#include "selection/limits/SeriesLimits.h"

namespace selvane::catalogue {

GenerateOutcome Generate(const CatalogueConditions& conditions, bool checkLimits, CatalogueData& data,
                         const std::filesystem::path& programFolder, engine::Notifier& notifier) {
    const db::CommandScope command; // one look at the database files for the whole page
    GenerateOutcome outcome;
    const auto read = ReadConditionNumbers(conditions);
    if (const auto* message = std::get_if<CatalogueMessage>(&read)) {
        outcome.messages.push_back(*message);
        return outcome;
    }
    const ConditionNumbers& numbers = std::get<ConditionNumbers>(read);

    const CatalogueLimits limits =
        LoadLimits(data.product, data.conversion, conditions.series, conditions.captions, numbers.dryBulb);
    if (checkLimits) {
        // Missing limit codes are only reported: the checks and the page still go ahead, and this
        // message comes before those of the failed checks.
        if (!limits.missingCodes.empty()) {
            const selection::Notice notice =
                selection::MissingLimitsNotice(conditions.series, limits.missingCodes);
            outcome.messages.push_back({notice.text, {}, notice.icon});
        }
        std::vector<CatalogueMessage> failed = CheckConditions(conditions, numbers, limits);
        // One failed check is enough to stop the page, but all the failures are handed over
        // together.
        if (!failed.empty()) {
            outcome.messages.insert(outcome.messages.end(), failed.begin(), failed.end());
            return outcome;
        }
    }

    // The series is compared exactly as given, blanks and letter case included. Any other text
    // matches no branch and returns an outcome without a page.
    if (conditions.series == "QBRA")
        outcome.page = GenerateCatalogueQBRA(conditions, numbers, data, programFolder, notifier);
    else if (conditions.series == "KRVE")
        outcome.page = GenerateCatalogueKRVE(conditions, numbers, data, programFolder, notifier);
    else if (conditions.series == "QDRU")
        outcome.page = GenerateCatalogueQDRU(conditions, numbers, data, programFolder, notifier);
    else if (conditions.series == "ZOLT")
        outcome.page = GenerateCatalogueZOLT(conditions, numbers, data, programFolder, notifier);
    return outcome;
}

} // namespace selvane::catalogue
