#pragma once
// The upgrade of an older project, whose units lie in a legacy unit file (.sel), to the current unit file:
// its units of the ranges "CB", "CE", "VC" and "VE" are converted, priced and rated anew as the engineer
// asks, added to the unit file, and the project header is stamped with the version "105".

#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "selection/Notice.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace selvane::selection {

// The version an upgraded project carries.
inline constexpr std::string_view kUpgradedVersion = "105";

// What the engineer ticked: "Implement New Prices" and "Upgrade Performance [CE/VC/VE]".
struct UpgradeSteps {
    bool newPrices = false;
    bool upgradePerformance = false;

    bool operator==(const UpgradeSteps&) const = default;
};

// Points at which the file writes of an import can be made to fail or stop, for tests: the staging and the
// putting in place of the unit file and of the project file (see engine::ReplaceFilesTogether).
using UpgradeWrites = engine::FilesFailureInjector;

struct UpgradeOutcome {
    bool imported = false;
    // The closing message ("Project : <name> is successfully imported", then the units priced 0 for want of
    // a price, what their pricing has to tell and the speeds not rated), or why nothing was imported.
    Notice message;
};

// True when record 1 of the project file carries no version: the first byte of `Version` (byte 446 of the
// file) is a zero byte, or lies beyond the end of a shorter file. Blanks there are a version. An import
// stopped on the way is settled first (engine::HeaderFile).
bool CarriesNoVersion(const engine::ProjectFiles& project);

// Imports the project named by the list entry `projectEntry` (blanks at both ends removed). Everything is
// done in memory first: every legacy unit of the four ranges is converted (ConvertLegacyUnit), priced when
// asked (UpgradeUnitPrices, by `regionCode`), rated again when asked and its range is not "CB"
// (UpgradeUnitPerformance), and marked as selected. Legacy record n becomes record E + n of the unit file,
// E the whole records it already holds, which stay untouched; a legacy record of another range is not
// written, and when a later one is, its place holds zero bytes. Then the new unit file and the project file
// stamped "105  " (bytes 446 to 450) are written together, whole or not at all, whenever the program is
// stopped (engine::ReplaceFilesTogether: both are staged beside the project before either takes its place,
// and the next read of the project finishes or undoes an import stopped on the way).
// A unit file that imports of earlier versions left behind, stopped before their stamp, is finished: a
// unit file that ends with the legacy units tag by tag, each in its place, with zero bytes in the places of
// the records not converted, is taken for the work of that import when those records are byte for byte what
// an import writes (with the steps asked now or any others), and then written anew; or, when a unit was
// saved over them since (of another size or quantity, say), when the project file carries the mark those
// imports wrote before the unit file (a zero byte and "105 "), and then they are kept as they were saved and
// only the project file is stamped. The closing message says which. Units of those tags without the mark
// are the engineer's own, refused as any tag already stored. Nothing is changed, and the outcome says why,
// when the project file or the legacy unit file is missing, the legacy unit file is not a whole number of
// records, the project carries a version, a converted unit's tag is already stored in the unit file,
// converted units share a tag (as the store compares tags; each tag is named with the legacy units that
// carry it; not when the units of a stopped import are kept as saved, since nothing of them is written),
// a database cannot be read, or a write fails.
// The import runs under the project's lock, waiting for another copy of the program as `lockWait` says
// (engine::ProjectLock); a wait given up changes nothing. A unit file that ends in a cut-off record (a power
// cut during an add) is refused by throwing engine::CutOffUnitFile, nothing changed: once the record is set
// aside (engine::SetAsideCutOffRecord) the import can go on.
UpgradeOutcome ImportProject(const std::filesystem::path& programFolder, std::string_view regionCode,
                             std::string_view projectEntry, UpgradeSteps steps,
                             const UpgradeWrites& writes = {},
                             std::shared_ptr<const engine::LockWait> lockWait = nullptr);

} // namespace selvane::selection
