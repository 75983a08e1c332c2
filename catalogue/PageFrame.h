#pragma once
// The frame every catalogue page shares, whatever its series: the page's three ESPs and the hot-water stop,
// the template and its header cells, the hot-water header and the leaving-water column at the end, the
// title, the protection, and what the window must change afterwards. A series' page generator runs its
// row passes between Open and Finish; what differs between the series is named in PageSeries.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/CatalogueMessage.h"
#include "catalogue/ConditionNumbers.h"
#include "platform/workbook/Workbook.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace selvane::catalogue {

using EspValues = std::array<std::int16_t, 3>; // Pa, in the order of the ESP boxes
inline constexpr EspValues kDefaultEspValues{0, 30, 60};

// The password with which every catalogue page protects its sheet.
inline constexpr std::string_view kCataloguePassword = "PlumWXQ5813";

// How a series' page differs in the frame.
struct PageSeries {
    std::string_view series; // "QBRA", "QDRU", "ZOLT", "KRVE": the title's first word
    // Rows choices with a separate one-row heating coil: they untick the change-over box and need the
    // hot-water leaving temperature ("A"; QDRU also "B").
    std::vector<std::string_view> separateHeatingRows;
    // A ticked change-over box needs the hot-water leaving temperature too (QDRU).
    bool changeOverNeedsLeavingWater = false;
    // The rows follow the fin type (the coil calculations' coating). Where they do not (KRVE's catalogue
    // capacities), C4 names only the standard fin.
    bool finRated = true;
};

// The page and what the window changes when it is done.
struct PageOutcome {
    std::optional<workbook::Workbook> workbook; // none when the page stopped before it was written
    std::string title;                          // C1, also the file's name
    std::optional<CatalogueMessage> stop;       // why no page was written
    bool untickChangeOver = false;              // Check1 becomes unticked
    EspValues espValues = kDefaultEspValues;    // what ESPValues holds afterwards
    // Shown once the page is saved: that it was created, or that it holds no rows and why.
    CatalogueMessage closing;
};

// The three ESPs of a page in Pa: each box converted from the ESP caption and rounded to whole pascals
// (halves to even); 0, 30, 60 when the second and third come out 0. A value beyond the 16-bit range of the
// page's ESPs gives a message instead.
std::variant<EspValues, CatalogueMessage> PageEspValues(const std::array<double, 3>& espBoxes,
                                                        std::string_view espCaption,
                                                        const engine::ConversionTable& conversion);

// The report name of a page: its title with " | " as one blank ("QBRA Standard CB 3 Rows 2 Pipe").
std::string CatalogueReportName(std::string_view title);

// Saves a page in the Reports folder as "Catalogue <report name>.xlsx", numbered beside an existing file of
// that name. Returns the path written; throws workbook::WorkbookError when it cannot be written.
std::filesystem::path SaveCataloguePage(const workbook::Workbook& page,
                                        const std::filesystem::path& programFolder, std::string_view title);

class PageFrame {
public:
    PageFrame(PageSeries series, const CatalogueConditions& conditions, const ConditionNumbers& numbers,
              const CatalogueData& data, std::filesystem::path programFolder);

    // The page's ESPs (the custom ESPs on a page of range CB, else the boxes) and the hot-water stop: for a separate heating coil the change-over box is unticked,
    // and a hot-water leaving temperature of 0 stops the page with "Please enter Leaving Water Temp. to
    // continue". Returns the outcome of a stopped page, or nothing when the page goes on.
    std::optional<PageOutcome> Start();

    // The outcome of a type and rows choice for which the series has no rows: no page, and the message
    // saying so.
    PageOutcome NoRows() const;

    // Opens the template and writes the header: C3, C4 (not for a fin the rows ignore), the chilled water in
    // K3 and K4 (J3 and J4 without an ESP column, unless `chilledWaterInK`: the KRVE page) and the unit
    // captions of row 8 (C8 to K8, or C8 to J8 without an ESP column).
    void Open(std::string_view templateName, bool espColumn, bool chilledWaterInK = false);

    workbook::Sheet& Sheet();
    const EspValues& Esp() const { return esp_; }
    // Whether the rows choice has a separate heating coil.
    bool SeparateHeating() const;

    // The hot-water header from the hot-water boxes: E3, the hot water in P3 (and P4), or O3 (and O4)
    // without an ESP column; the label and number format of the heating leaving-water column, O (N without
    // an ESP column): "Water Flow" and "0.000" when `waterFlowColumn`, else "LWT" and "0.0". With
    // `leavingWater` the hot water reads "EWT / LWT" and its drop goes below it.
    void WriteHotWaterHeader(bool espColumn, bool leavingWater, bool waterFlowColumn);

    // Titles and protects the sheet and hands the page over, ESPValues back at 0, 30, 60. The closing message
    // says that the page was created, or, given `noRowsReason`, that it holds no rows and why.
    PageOutcome Finish(std::string title, std::string_view noRowsReason = {});

    const CatalogueConditions& Conditions() const { return conditions_; }
    const ConditionNumbers& Numbers() const { return numbers_; }
    const CatalogueData& Data() const { return data_; }

private:
    PageSeries series_;
    const CatalogueConditions& conditions_;
    const ConditionNumbers& numbers_;
    const CatalogueData& data_;
    std::filesystem::path programFolder_;
    EspValues esp_ = kDefaultEspValues;
    bool untickChangeOver_ = false;
    std::optional<workbook::Workbook> book_;
};

// The fin text of C4 by the fin type button.
std::string FinText(FinType fin);
// The coating of the coil calculations by the fin type button: "Standard", "Blue", "Gold", "Copper".
std::string FinCoating(FinType fin);

} // namespace selvane::catalogue
