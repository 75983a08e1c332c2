/*
 * Carries a catalogue page from its checks to the finished workbook. Start settles the three ESPs
 * and may end the page, Open loads the template into book_ and writes the header, the series'
 * generator then fills rows through Sheet(), and Finish moves the workbook into the outcome.
 * Sheet() dereferences book_, so Open must come before anything that writes, and the frame is
 * spent after Finish. NoRows and Finish report what Start stored in untickChangeOver_, so Start
 * runs first.
 */
#include "catalogue/PageFrame.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Reports.h"
#include "platform/workbook/Templates.h"

#include <algorithm>
#include <limits>

namespace selvane::catalogue {

namespace {

using workbook::ParseAddress;

constexpr std::string_view kNoLeavingWater = "Please enter Leaving Water Temp. to continue";
constexpr std::string_view kCreated = "Catalogue Page created successfully ";

void SetText(workbook::Sheet& sheet, std::string_view address, std::string_view text) {
    sheet.SetText(ParseAddress(address), text);
}

} // namespace

// The message quotes the value as entered, in the unit of the caption, although the limit is
// tested in Pa.
std::variant<EspValues, CatalogueMessage> PageEspValues(const std::array<double, 3>& espBoxes,
                                                        std::string_view espCaption,
                                                        const engine::ConversionTable& conversion) {
    EspValues values{};
    for (std::size_t k = 0; k < espBoxes.size(); ++k) {
        const float pa = engine::RoundTo(engine::UnitConvert(conversion, espBoxes[k], espCaption, "Pa"), 0);
        // The test must precede the cast: converting a float beyond the 16-bit range to int16_t is
        // undefined. 32767 Pa passes, 32768 Pa gives the message.
        if (pa < std::numeric_limits<std::int16_t>::min() || pa > std::numeric_limits<std::int16_t>::max())
            return CatalogueMessage{"External Static Pressure " + rt::CStr(espBoxes[k]) + " " +
                                        std::string(espCaption) + " is beyond the range of a catalogue page.",
                                    "Chilled Water", selection::NoticeIcon::Information};
        values[k] = static_cast<std::int16_t>(pa);
    }
    // The first box does not count here: 45, 0, 0 also becomes 0, 30, 60, while 0, 0, 50 stays as
    // entered. The test is on rounded values, so 0.3 Pa counts as 0.
    if (values[1] == 0 && values[2] == 0)
        values = kDefaultEspValues;
    return values;
}

// The bar cannot stand in a Windows file name. In "QBRA | Standard | CB" the separators are found
// at 4 and 15, the copy resumes at 7 and 18, and "CB" is added after the loop. A title without a
// separator comes back unchanged.
std::string CatalogueReportName(std::string_view title) {
    std::string name;
    std::size_t start = 0;
    for (std::size_t bar = title.find(" | "); bar != std::string_view::npos; bar = title.find(" | ", start)) {
        name.append(title.substr(start, bar - start)).append(" ");
        start = bar + 3;
    }
    return name.append(title.substr(start));
}

std::filesystem::path SaveCataloguePage(const workbook::Workbook& page,
                                        const std::filesystem::path& programFolder, std::string_view title) {
    return workbook::SaveReport(page, programFolder, "Catalogue", CatalogueReportName(title));
}

std::string FinText(FinType fin) {
    switch (fin) {
    case FinType::Standard:
        return "Aluminum / None";
    case FinType::BlueFin:
        return "Aluminum / Blue";
    case FinType::GoldFin:
        return "Aluminum / Gold";
    case FinType::CopperFin:
        return "Copper / None";
    }
    // Reached only by a value outside the four enumerators; a new fin type needs a case here and
    // in FinCoating.
    return "";
}

// Differs from FinText for copper: the page shows "Copper / None", while the coating here is
// "Copper".
std::string FinCoating(FinType fin) {
    switch (fin) {
    case FinType::Standard:
        return "Standard";
    case FinType::BlueFin:
        return "Blue";
    case FinType::GoldFin:
        return "Gold";
    case FinType::CopperFin:
        return "Copper";
    }
    return "";
}

// Conditions, numbers and data are held by reference and must outlive the frame; the series and
// the folder are its own.
PageFrame::PageFrame(PageSeries series, const CatalogueConditions& conditions,
                     const ConditionNumbers& numbers, const CatalogueData& data,
                     std::filesystem::path programFolder)
    : series_(std::move(series)), conditions_(conditions), numbers_(numbers), data_(data),
      programFolder_(std::move(programFolder)) {}

// Blanks around the rows choice are ignored, but the match is otherwise exact: " A " matches "A",
// "a" does not.
bool PageFrame::SeparateHeating() const {
    const std::string rows = rt::Trim(conditions_.rows);
    return std::find(series_.separateHeatingRows.begin(), series_.separateHeatingRows.end(), rows) !=
           series_.separateHeatingRows.end();
}

std::optional<PageOutcome> PageFrame::Start() {
    // Custom ESPs skip PageEspValues altogether: no conversion, no range check and no replacement
    // by 0, 30, 60.
    if (conditions_.customEsp && rt::Trim(conditions_.range) == "CB") {
        esp_ = *conditions_.customEsp;
    } else {
        const auto esp = PageEspValues(numbers_.esp, conditions_.captions.esp, data_.conversion);
        if (const auto* message = std::get_if<CatalogueMessage>(&esp)) {
            // The change-over box is not yet looked at, so this outcome leaves it alone and
            // carries the default ESPs.
            PageOutcome stopped;
            stopped.stop = *message;
            return stopped;
        }
        esp_ = std::get<EspValues>(esp);
    }

    const bool noLeavingWater = numbers_.hotLeavingWater == 0;
    bool stop = false;
    // The separate coil is tested first, so a ticked box on such rows is unticked whether or not
    // the page stops. On other rows the box stays ticked, and a missing temperature matters only
    // if the series asks for it.
    if (SeparateHeating()) {
        untickChangeOver_ = conditions_.changeOver;
        stop = noLeavingWater;
    } else if (series_.changeOverNeedsLeavingWater && conditions_.changeOver) {
        stop = noLeavingWater;
    }
    if (!stop)
        return std::nullopt;
    // A page stopped here hands back the ESPs just worked out, whereas Finish puts 0, 30, 60 back.
    PageOutcome stopped;
    stopped.stop = Information(std::string(kNoLeavingWater));
    stopped.untickChangeOver = untickChangeOver_;
    stopped.espValues = esp_;
    return stopped;
}

// Call it after Start and in place of Open: it reads the ESPs and the untick flag that Start
// settled.
PageOutcome PageFrame::NoRows() const {
    PageOutcome stopped;
    stopped.stop = Information("There are no " + std::string(series_.series) +
                               " catalogue rows for the type " + rt::Trim(conditions_.type) + " with " +
                               rt::Trim(conditions_.rows) + " rows: no page was written.");
    stopped.untickChangeOver = untickChangeOver_;
    stopped.espValues = esp_;
    return stopped;
}

void PageFrame::Open(std::string_view templateName, bool espColumn, bool chilledWaterInK) {
    book_ = workbook::OpenTemplate(programFolder_, templateName);
    workbook::Sheet& sheet = Sheet();
    const CatalogueCaptions& captions = conditions_.captions;
    const std::string& temperature = captions.temperature;
    SetText(sheet, "C3", conditions_.dryBulb + " / " + conditions_.wetBulb + " " + temperature);
    if (series_.finRated || conditions_.fin == FinType::Standard)
        SetText(sheet, "C4", FinText(conditions_.fin));
    const std::string water =
        conditions_.enteringWater + " / " + conditions_.leavingWater + " " + temperature;
    // Computed from the numbers, not from the texts joined above: entering 7 and leaving 12 give
    // 5.
    const std::string rise = rt::CStr(numbers_.leavingWater - numbers_.enteringWater) + " " + temperature;
    const bool inK = espColumn || chilledWaterInK;
    SetText(sheet, inK ? "K3" : "J3", water);
    SetText(sheet, inK ? "K4" : "J4", rise);

    // Row 8: the captions of the value columns from C (from D behind the ESP column).
    std::vector<std::string> captionRow;
    if (espColumn)
        captionRow.push_back(captions.esp);
    // Duty and temperature come twice because two neighbouring columns share each unit. The order
    // here is the column order of the page.
    for (const std::string* caption :
         {&captions.airFlow, &captions.duty, &captions.duty, &captions.temperature, &captions.temperature,
          &captions.waterFlow, &captions.waterDrop})
        captionRow.push_back(*caption);
    captionRow.push_back("W");
    // Column 3 is C. Nine captions end in K (3 + 8 = 11) with the ESP column, eight end in J (10)
    // without it.
    for (std::size_t k = 0; k < captionRow.size(); ++k)
        sheet.SetText(workbook::MakeAddress(8, 3 + static_cast<std::uint32_t>(k)), captionRow[k]);
}

workbook::Sheet& PageFrame::Sheet() {
    return book_->ActiveSheet();
}

// Everything right of the ESP column sits one column further right when that column exists, hence
// P for O and O for N.
void PageFrame::WriteHotWaterHeader(bool espColumn, bool leavingWater, bool waterFlowColumn) {
    workbook::Sheet& sheet = Sheet();
    const std::string unit = " " + conditions_.captions.temperature;
    SetText(sheet, "E3", rt::CStr(numbers_.hotDryBulb) + unit);
    const std::string water =
        leavingWater ? rt::CStr(numbers_.hotEnteringWater) + " / " + rt::CStr(numbers_.hotLeavingWater) + unit
                     : rt::CStr(numbers_.hotEnteringWater) + unit;
    SetText(sheet, espColumn ? "P3" : "O3", water);
    // Entering minus leaving, the reverse of the chilled-water rise in Open, so that cooling water
    // reads positive: 60 and 50 give 10.
    if (leavingWater)
        SetText(sheet, espColumn ? "P4" : "O4",
                rt::CStr(numbers_.hotEnteringWater - numbers_.hotLeavingWater) + unit);
    const std::string column = espColumn ? "O" : "N";
    sheet.Format(column + "1:" + column + "100",
                 workbook::FormatChange{.numberFormat = waterFlowColumn ? "0.000" : "0.0"});
    SetText(sheet, column + "6", waterFlowColumn ? "Water Flow" : "LWT");
}

PageOutcome PageFrame::Finish(std::string title, std::string_view noRowsReason) {
    workbook::Sheet& sheet = Sheet();
    SetText(sheet, "C1", title);
    sheet.Protect(kCataloguePassword);
    PageOutcome outcome;
    // Both `sheet` and Sheet() refer to the workbook in book_, so all writing has to be done
    // before this move. The title likewise goes into C1 before it is moved.
    outcome.workbook = std::move(book_);
    outcome.title = std::move(title);
    outcome.untickChangeOver = untickChangeOver_;
    outcome.espValues = kDefaultEspValues;
    // An empty reason selects the success text, so a caller passes one only when its page holds no
    // rows.
    outcome.closing =
        Information(noRowsReason.empty() ? std::string(kCreated)
                                         : "The catalogue page was written, but it holds no rows: " +
                                               std::string(noRowsReason));
    return outcome;
}

} // namespace selvane::catalogue
