/*
 * Takes a project from its unit file to a container estimate in four steps, each needing the one
 * before: read the units, count them by kind, look up the pack sizes, pack. A step that fails adds
 * a message and returns what is known so far, so the counted rows can still be shown without an
 * estimate. A damaged tail in the unit file adds a message too, but the work goes on with the
 * records that were read.
 */
#include "accessories/container/ContainerCount.h"

#include "accessories/container/PackSizes.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "platform/db/Database.h"

#include <utility>

namespace selvane::accessories {

namespace {

constexpr const char* kNoEstimate = " No estimate of containers was made.";

// The row numbers come from the packer and start at 1, so row 3 is rows[2]. They fit only the
// vector the estimate was made from, in the same order.
std::string TooLongMessage(const std::vector<KindRow>& rows, const std::vector<int>& rowNumbers) {
    std::string names;
    for (const int number : rowNumbers) {
        const KindRow& row = rows[static_cast<std::size_t>(number - 1)];
        names += (names.empty() ? "" : ", ") + KindNames({&row}) + " (" + row.lengthText + " mm)";
    }
    return "These units are too long for a container: " + names + "." + kNoEstimate;
}

} // namespace

ContainerEstimate EstimateContainers(const std::vector<KindRow>& rows, const StackObserver& observer) {
    std::vector<PackingRow> packing;
    packing.reserve(rows.size());
    for (const KindRow& row : rows) {
        // A row without a valid pack length goes in as length 0 and would take up no room in a
        // container. CountProjectContainers avoids this by returning earlier when any row lacks
        // its sizes.
        packing.push_back({PackLengthMm(row).value_or(0), row.quantity});
    }
    return CountContainers(std::move(packing), observer);
}

ContainerCount CountProjectContainers(const std::filesystem::path& programFolder,
                                      std::string_view projectName) {
    ContainerCount count;
    engine::UnitFileContents units;
    try {
        units =
            engine::ReadUnitFile(engine::ProjectFiles(engine::ProjectsFolder(programFolder), projectName));
    } catch (const std::exception& error) {
        count.messages.push_back(std::string("The units of the project could not be read: ") + error.what() +
                                 kNoEstimate);
        return count;
    }
    if (!units.damagedTailMessage.empty()) {
        count.messages.push_back(units.damagedTailMessage);
    }
    count.rows = CountUnitsByKind(units.records);

    std::vector<const KindRow*> missing;
    try {
        db::Connection productDb;
        db::OpenConnection(productDb, programFolder / "FCU.dat");
        // The pointers in `missing` point into count.rows, so that vector must not grow or be
        // reordered before the message below is built.
        missing = LookUpPackSizes(productDb, count.rows);
    } catch (const db::DbError& error) {
        count.messages.push_back(std::string("The pack sizes could not be read from the product database: ") +
                                 error.what() + kNoEstimate);
        return count;
    }
    if (!missing.empty()) {
        count.messages.push_back("The product database has no pack length and width for " +
                                 KindNames(missing) + "." + kNoEstimate);
        return count;
    }
    ContainerEstimate estimate = EstimateContainers(count.rows);
    if (estimate.Refused()) {
        count.messages.push_back(TooLongMessage(count.rows, estimate.rowsThatDoNotFit));
        return count;
    }
    // Only an estimate that was not refused is stored, so a caller may read a present estimate as
    // a real count.
    count.estimate = std::move(estimate);
    return count;
}

} // namespace selvane::accessories
