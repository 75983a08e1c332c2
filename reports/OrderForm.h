#pragma once
// The order form workbook of a QBRA, QDRU or KRVE project: one order sheet per twenty consolidated lines,
// each new sheet in front of the one before, and the label summary sheet in front of them all.

#include "engine/records/ProjectRecord.h"
#include "platform/db/Database.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"
#include "reports/ReportSetUp.h"
#include "reports/ReportUnitChooser.h"
#include "selection/Notice.h"
#include "selection/pricing/PriceMessages.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

inline constexpr int kLinesPerOrderSheet = 20;
inline constexpr const char* kNoSelectedUnitMessage = "No unit of the project is selected for the order form.";

// The order form of a series; nothing for a series without one (ZOLT) or an unknown code.
std::optional<OrderSeries> OrderSeriesOf(std::string_view seriesCode);

struct OrderFormInput {
    OrderSeries series = OrderSeries::QBRA;
    float multiplier = 0;
    std::string projectName;        // as the program holds it; the label sheet shows it
    engine::ProjectRecord project;  // the project header: contract number and name
    double today = 0;               // the date the form is written (a date serial)
    std::string regionCode;         // the installation's region: "E" tries optEU and sqsEU first
};

// Writes the workbook of `lines` (in the order they are walked) into a new report workbook. The prices of a
// line's items are read from the product database, from the tables of the book that priced its units
// (BookThatPricedItems: opt and sqs, or optEU and sqsEU), those of the input's region taken where that does
// not tell the books apart; a KRVE line's remarks name the option codes whose rows those tables hold. A
// missing special-request price is 0 and reported once through `messages`, a missing option price is 0
// and named in one notice of `messages`. Throws ReportError
// with kNoSelectedUnitMessage when there are no lines, and ReportError when a picture the form places is
// missing; nothing is written then.
ReportWorkbook WriteOrderForm(const std::filesystem::path& programFolder, db::Connection& productDb,
                              db::Connection& engineeringDb, const OrderFormInput& input,
                              const std::vector<ConsolidatedLine>& lines, selection::PriceMessages& messages);

// What the chooser's Export gets from an order form: the file written (empty when none was) and the
// messages for the engineer.
struct OrderFormResult {
    std::filesystem::path file;
    std::vector<selection::Notice> notices;
};

inline constexpr const char* kZoltOrderFormMessage =
    "A ZOLT project has no order form, so none was written. The ticks of the units are saved.";
inline constexpr const char* kNoSeriesOrderFormMessage =
    "The project's defaults name no series, so no order form was written. The ticks of the units are saved.";

// The order form of the project's series from the order work table as consolidation left it, saved as
// "<project> Order Form.xlsx" in the Reports folder. `sqPriceWarned` is the program's once-only flag of the
// missing-price message. Throws ReportError (no lines, a missing picture, a file that cannot be written),
// db::DbError or engine::RecordFileError; no file is left behind then.
OrderFormResult WriteProjectOrderForm(const std::filesystem::path& programFolder,
                                      std::string_view projectName, std::string_view regionCode,
                                      OrderSeries series, float multiplier, bool& sqPriceWarned);

// The order form as the report unit chooser's Export writes it once the ticks are saved: the order work
// table rebuilt from the project's selected units (ConsolidateUnits), then the form of the first series
// button shown, tested in the order QBRA, QDRU, ZOLT, KRVE. A ZOLT project, or one whose defaults show no
// button, gets no form and a notice saying so. A unit file ending in a cut-off record gives the form of its
// complete records and a notice naming the file. Throws as WriteProjectOrderForm does.
OrderFormResult ExportProjectOrderForm(const std::filesystem::path& programFolder,
                                       std::string_view projectName, std::string_view regionCode,
                                       const SeriesButtons& shown, float multiplier, bool& sqPriceWarned);

} // namespace selvane::reports
