#pragma once
// The order work table tblConsolidate of the product database, rebuilt from a project's selected units
// before an order form is written, and read back by the order forms.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "reports/ConsolidatedLine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// The special-request codes of a QBRA or QDRU unit, its set flags sq1 ... sq18 in ascending order joined by
// ", " ("SQ1(Blue), SQ4(IP42)"); variants of one request share a code and give it twice. Flags without a
// code in the series add nothing; every other series has the empty text.
std::string SpecialRequestCodes(const engine::UnitRecord& unit);

// The consolidated lines of the units, in the order of the first unit of each line: the units taken are
// those whose tag and series do not begin with a zero byte (a tag of blanks does not stop a unit) and
// whose Selected flag is set; units with the same designation and special-request text, compared without
// outer blanks and case, make one line.
std::vector<ConsolidatedLine> ConsolidateUnitRecords(const std::vector<engine::UnitRecord>& units);

// Empties tblConsolidate of the product database and fills it with the consolidated lines of the project's
// unit file, in one transaction: a failure leaves the table as it was (db::DbError is thrown). A missing
// unit file is read as empty and not created. A unit file ending in a cut-off record is consolidated from
// its complete records, as every report takes them; the message naming the file is returned ("" when the
// file is whole).
std::string ConsolidateUnits(db::Connection& productDb, const std::filesystem::path& projectsFolder,
                             std::string_view projectName);

// The rows of tblConsolidate in the order the order forms walk them: by designation, and rows of one
// designation in the order consolidation wrote them.
std::vector<ConsolidatedLine> ReadConsolidatedLines(db::Connection& productDb);

} // namespace selvane::reports
