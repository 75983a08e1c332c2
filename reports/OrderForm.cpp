#include "reports/OrderForm.h"

#include "engine/prices/PriceCell.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"
#include "reports/ConsolidateUnits.h"
#include "reports/LabelSummary.h"
#include "reports/OrderFormKRVE.h"
#include "reports/OrderFormLines.h"
#include "reports/OrderSheetFinish.h"
#include "reports/OrderSheetLayout.h"
#include "reports/OrderSpecialRequests.h"
#include "reports/ReportError.h"
#include "selection/pricing/BookItemTables.h"
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/StoredItemsBook.h"

#include <set>

namespace selvane::reports {
namespace {

constexpr int kFirstSheetNumber = 2;
constexpr std::uint32_t kFirstLineRow = 6;
constexpr std::uint32_t kFirstRequestRow = 30;
constexpr std::string_view kHandPicture = "hand.jpg";

// The stored prices of a line's first unit and the members of its record they were priced by.
selection::StoredItems LineStoredItems(const ConsolidatedLine& line) {
    return {PricedUnitOf(line), LineFlags(line), line.Type, line.ps, line.UnitMLP, line.OptMLP, line.SQMlp};
}

// The price look-ups of one form. A line's items are priced from the tables of the book that priced its
// units (TablesOf), the installation's taken where that does not tell the books apart.
class FormPrices {
public:
    FormPrices(db::Connection& productDb, OrderSeries series, std::string_view regionCode,
               selection::PriceMessages& messages)
        : productDb_(productDb), series_(SeriesCode(series)),
          installation_(selection::PriceBookOf(regionCode)), messages_(messages) {}

    // The tables of the book that priced the line's units: the one whose prices of its items give its stored
    // option and special-request prices.
    selection::BookItemTables TablesOf(const ConsolidatedLine& line) {
        return {productDb_, selection::BookThatPricedItems(productDb_, LineStoredItems(line), installation_),
                series_};
    }

    // An option code's price for the line's size, as the break-up text shows it; a size the series has no
    // column for is 0 as such, a missing row or price 0, and named in MissingOptionsNotice.
    float Option(selection::BookItemTables& tables, const ConsolidatedLine& line, std::string_view code) {
        const selection::PricedUnit unit = PricedUnitOf(line);
        const std::string series = rt::Trim(unit.series);
        const std::string size = rt::Trim(line.model);
        if (!engine::OptionPricePosition(series, size))
            return 0.0F;
        const std::optional<float> price = tables.OptionPrice(code, unit);
        if (!price) {
            missingOptions_.insert("\"" + std::string(code) + "\" (" + std::string(OptionItemOfCode(code)) +
                                   ") of the " + series + " size " + size);
        }
        return price.value_or(0.0F);
    }

    // The options that the break-up text shows as "[0]" because the price table has none, each named once.
    // Only that text lacks the price: the line's option price and totals are the ones stored with the unit.
    std::optional<selection::Notice> MissingOptionsNotice() const {
        if (missingOptions_.empty())
            return std::nullopt;
        std::string named;
        for (const std::string& option : missingOptions_) {
            named += (named.empty() ? "" : ", ") + option;
        }
        const bool one = missingOptions_.size() == 1;
        const std::string what =
            one ? "it as [0], while the line's option price and totals are those stored with the unit"
                : "them as [0], while the lines' option prices and totals are those stored with the units";
        return selection::Notice{
            (one ? "The price of the option " : "The prices of the options ") + named +
                (one ? " is" : " are") +
                " missing from the option prices; the order form's options break-up shows " + what +
                ". Please check the option price" + (one ? "" : "s") + " with Marketing.",
            selection::NoticeIcon::Information};
    }

    // A special request by the rule its unit was priced by; a missing price is 0 and reported once.
    float Request(selection::BookItemTables& tables, const selection::SqRule& rule,
                  const selection::PricedUnit& unit) {
        return selection::SeriesPrice(tables.RequestPrice(rule, unit).price, unit.series, messages_);
    }

private:
    db::Connection& productDb_;
    std::string series_;
    selection::PriceBook installation_;
    selection::PriceMessages& messages_;
    std::set<std::string> missingOptions_;
};

// The sheets of one series: what starts a sheet, writes a line, totals a full sheet and closes sheets.
class SeriesSheets {
public:
    SeriesSheets(OrderSeries series, const OrderFormInput& input, FormPrices& prices, ReportWorkbook& report)
        : series_(series), input_(input), prices_(prices), report_(report),
          header_(OrderSheetHeaderOf(input.project, input.today)) {}

    void Start(workbook::Sheet& sheet) const {
        WriteOrderSheetFrame(sheet, series_, header_);
        if (series_ == OrderSeries::KRVE) {
            WriteKrveHeadings(sheet);
            return;
        }
        WriteOrderLineHeadings(sheet, series_);
        WriteSpecialRequestLegend(sheet, series_);
    }

    void Line(workbook::Sheet& sheet, const ConsolidatedLine& line, int serial, int place) const {
        const std::uint32_t row = kFirstLineRow + static_cast<std::uint32_t>(place) - 1;
        selection::BookItemTables tables = prices_.TablesOf(line);
        if (series_ == OrderSeries::KRVE) {
            const KrveLineCodes codes =
                KrveLineCodesOf(line, [&tables](std::string_view code) { return tables.HasOption(code); });
            WriteKrveLine(sheet, row, serial, line, codes, input_.multiplier);
            return;
        }
        const OrderLineCodes codes = OrderLineCodesOf(
            series_, line, [&](std::string_view code) { return prices_.Option(tables, line, code); });
        WriteOrderLine(sheet, series_, row, serial, line, codes, input_.multiplier);
        const SqPrice sqPrice = [&](const selection::SqRule& rule, const selection::PricedUnit& unit) {
            return prices_.Request(tables, rule, unit);
        };
        WriteSpecialRequestRow(sheet, series_, kFirstRequestRow + static_cast<std::uint32_t>(place) - 1,
                               serial, SpecialRequestCells(series_, line, sqPrice, tables.Book()));
    }

    // Right after the twentieth line of a sheet.
    void Full(workbook::Sheet& sheet) const {
        if (series_ == OrderSeries::KRVE) {
            CloseFullKrveSheet(sheet, Hand());
        } else {
            WriteOrderSheetTotals(sheet, series_, Hand());
        }
    }

    // A full sheet that more lines follow, before the next sheet is added.
    void CloseFull(workbook::Sheet& sheet) const {
        if (series_ == OrderSeries::KRVE) {
            ProtectKrveSheet(sheet);
        } else {
            CloseOrderSheet(sheet, series_, false);
        }
    }

    void CloseLast(workbook::Sheet& sheet, bool full) const {
        if (series_ == OrderSeries::KRVE) {
            CloseLastKrveSheet(sheet);
            ProtectKrveSheet(sheet);
            return;
        }
        if (!full)
            WriteOrderSheetTotals(sheet, series_, Hand());
        CloseOrderSheet(sheet, series_, true);
    }

private:
    // The signature picture, read when a sheet first places it: a KRVE form under 20 lines never does.
    const workbook::Picture& Hand() const { return report_.ProgramPicture(kHandPicture); }

    OrderSeries series_;
    const OrderFormInput& input_;
    FormPrices& prices_;
    ReportWorkbook& report_;
    OrderSheetHeader header_;
};

std::string SheetName(OrderSeries series, int number) {
    return std::string(SeriesCode(series)) + std::to_string(number);
}

} // namespace

std::optional<OrderSeries> OrderSeriesOf(std::string_view seriesCode) {
    const std::string code = rt::Trim(seriesCode);
    if (code == "QBRA") return OrderSeries::QBRA;
    if (code == "QDRU") return OrderSeries::QDRU;
    if (code == "KRVE") return OrderSeries::KRVE;
    return std::nullopt;
}

ReportWorkbook WriteOrderForm(const std::filesystem::path& programFolder, db::Connection& productDb,
                              db::Connection& engineeringDb, const OrderFormInput& input,
                              const std::vector<ConsolidatedLine>& lines, selection::PriceMessages& messages) {
    if (lines.empty()) {
        throw ReportError(kNoSelectedUnitMessage);
    }
    const OrderSeries series = input.series;
    int sheetNumber = kFirstSheetNumber;
    ReportWorkbook report =
        NewReportWorkbook(setups::kOrderForm, programFolder, SheetName(series, sheetNumber));
    const db::ReadTransaction reading(productDb); // the price tables read once, whatever asks for them
    FormPrices prices(productDb, series, input.regionCode, messages);
    const SeriesSheets sheets(series, input, prices, report);

    workbook::Sheet* sheet = &report.ActiveSheet();
    const int count = static_cast<int>(lines.size());
    for (int n = 1; n <= count; ++n) {
        const int place = (n - 1) % kLinesPerOrderSheet + 1;
        if (place == 1) {
            if (n > 1) {
                sheets.CloseFull(*sheet);
                sheet = &PrepareReportSheet(report, setups::kOrderForm.firstSheet, SheetName(series, ++sheetNumber));
            }
            sheets.Start(*sheet);
        }
        const ConsolidatedLine& line = lines[static_cast<std::size_t>(n - 1)];
        // A line of no units keeps its number and its rows, empty.
        if (line.qty != 0) {
            sheets.Line(*sheet, line, n, place);
        }
        if (n % kLinesPerOrderSheet == 0) {
            sheets.Full(*sheet);
        }
    }
    sheets.CloseLast(*sheet, count % kLinesPerOrderSheet == 0);
    if (const auto missing = prices.MissingOptionsNotice()) {
        messages.Add(*missing);
    }

    workbook::Sheet& labels = PrepareReportSheet(report, setups::kLabelSummary);
    WriteLabelSummary(labels, series, input.projectName, lines, programFolder, productDb, engineeringDb);
    report.Book().Recalculate();
    return report;
}

OrderFormResult WriteProjectOrderForm(const std::filesystem::path& programFolder,
                                      std::string_view projectName, std::string_view regionCode,
                                      OrderSeries series, float multiplier, bool& sqPriceWarned) {
    const db::CommandScope command; // one look at the database files for the whole report
    const engine::ProjectFiles project(engine::ProjectsFolder(programFolder), projectName);
    OrderFormInput input{series,
                         multiplier,
                         std::string(projectName),
                         engine::ReadProjectRecord(project).record,
                         rt::Today(),
                         std::string(regionCode)};
    db::Connection productDb;
    db::OpenConnection(productDb, programFolder / "FCU.dat");
    db::Connection engineeringDb;
    db::OpenConnection(engineeringDb, programFolder / "FCU.dta");
    const std::vector<ConsolidatedLine> lines = ReadConsolidatedLines(productDb);
    selection::PriceMessages messages(&sqPriceWarned);
    const ReportWorkbook report = WriteOrderForm(programFolder, productDb, engineeringDb, input, lines, messages);
    return {report.Save(projectName), messages.Notices()};
}

OrderFormResult ExportProjectOrderForm(const std::filesystem::path& programFolder,
                                       std::string_view projectName, std::string_view regionCode,
                                       const SeriesButtons& shown, float multiplier, bool& sqPriceWarned) {
    const db::CommandScope command; // one look at the database files for the whole report
    std::string cutOff;
    {
        db::Connection productDb;
        db::OpenConnection(productDb, programFolder / "FCU.dat");
        cutOff = ConsolidateUnits(productDb, engine::ProjectsFolder(programFolder), projectName);
    }
    OrderFormResult result;
    if (shown.QBRA || shown.QDRU || (!shown.ZOLT && shown.KRVE)) {
        const OrderSeries series = shown.QBRA   ? OrderSeries::QBRA
                                   : shown.QDRU ? OrderSeries::QDRU
                                                : OrderSeries::KRVE;
        result =
            WriteProjectOrderForm(programFolder, projectName, regionCode, series, multiplier, sqPriceWarned);
    } else {
        result.notices.push_back({shown.ZOLT ? kZoltOrderFormMessage : kNoSeriesOrderFormMessage,
                                  selection::NoticeIcon::Information});
    }
    if (!cutOff.empty()) {
        result.notices.insert(result.notices.begin(), {cutOff, selection::NoticeIcon::Warning});
    }
    return result;
}

} // namespace selvane::reports
