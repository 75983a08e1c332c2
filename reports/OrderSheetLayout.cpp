/*
 * Lays out the fixed parts of an order sheet: sizes first, then the header block, then the merges
 * of the special-request block where the series has one. The header positions come from one of two
 * constant tables, so the writing code is shared by all series. Order matters in several places,
 * because a broad format or size is set first and narrower ones then override parts of it.
 * Pictures are placed separately, through a helper that works on its own copy.
 */
#include "reports/OrderSheetLayout.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"
#include "reports/FixedWidthText.h"

#include <array>

namespace selvane::reports {
namespace {

using workbook::Color;
using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::ParseAddress;
using workbook::VerticalAlignment;

constexpr Color kBlue = Color::Rgb(0, 0, 255);
constexpr Color kBlack = Color::Rgb(0, 0, 0);
// Added directly to the date serial, in which one day counts as 1.
constexpr int kDeliveryDays = 30;


std::string DateText(double date) { return rt::FormatDate(date, "dd-mm-yyyy"); }

// Where the header's cells stand: the QBRA and QDRU sheets keep a wider header than the KRVE sheets.
struct HeaderCells {
    const char* title;
    const char* colourRange; // 9 points and blue before the cells below are set
    const char* currencyLabel;
    const char* currency;
    const char* deliveryLabel;
    const char* delivery; // a merged range on QBRA and QDRU
    const char* datedLabel;
    const char* dated;
};

// The title is the QBRA one; QDRU sheets share this table and have the series name swapped in.
constexpr HeaderCells kWideHeader{" QBRA Order Form 2.0.0", "A1:W2", "N1", "P1", "N2", "P2:Q2", "T1", "U1:V1"};
constexpr HeaderCells kKrveHeader{" KRVE Order Form", "A1:R2", "L1", "M1", "L2", "M2", "O1", "P1"};

void Label(workbook::Sheet& sheet, const char* cell, std::string_view text) {
    sheet.SetText(ParseAddress(cell), text);
}

// Writes a header value in 9 points, merging its cells first if `cells` names a range. The colour
// is black unless given, which sets values apart from the blue labels around them.
void Value(workbook::Sheet& sheet, const char* cells, std::string_view text, bool bold = false,
           Color colour = kBlack) {
    const workbook::CellRange range = workbook::ParseRange(cells);
    if (range.first != range.last) {
        sheet.Merge(range);
    }
    sheet.SetText(range.first, text);
    // An empty optional leaves the bold setting out of the change instead of switching it off.
    sheet.Format(range, FormatChange{.fontSize = 9, .bold = bold ? std::optional<bool>(true) : std::nullopt,
                                     .fontColor = colour});
}

void WriteHeader(workbook::Sheet& sheet, OrderSeries series, const OrderSheetHeader& header) {
    const bool krve = series == OrderSeries::KRVE;
    const HeaderCells& cells = krve ? kKrveHeader : kWideHeader;
    // This must precede the labels and values: labels keep this blue, while values and the title
    // set their own format over it.
    sheet.Format(cells.colourRange, FormatChange{.fontSize = 9, .fontColor = kBlue});

    sheet.Merge("D1:G3");
    std::string title = cells.title;
    if (series == OrderSeries::QDRU) {
        // Position 1 skips the leading blank, so the four letters "QBRA" in " QBRA Order Form
        // 2.0.0" are replaced and the rest stays. A new wide title must keep the series name at
        // that place.
        title.replace(1, 4, "QDRU");
    }
    Label(sheet, "D1", title);
    sheet.Format("D1:G3", FormatChange{.fontSize = 18, .bold = true, .fontColor = kBlue,
                                       .horizontal = HorizontalAlignment::Center,
                                       .vertical = VerticalAlignment::Center});

    Label(sheet, "H1", " Order Ref. #");
    // The only value in the header written in bold.
    Value(sheet, "J1", FixedWidthText(header.contractNo, 15), true);
    Label(sheet, "H2", " Project Name");
    // The KRVE sheet leaves the project name in the header's blue.
    Value(sheet, "J2", rt::UCase(FixedWidthText(header.projectName, 30)), false, krve ? kBlue : kBlack);
    Label(sheet, cells.currencyLabel, " Currency");
    Value(sheet, cells.currency, " US$");
    Label(sheet, cells.deliveryLabel, " Delivery Req.");
    Value(sheet, cells.delivery, DateText(header.today + kDeliveryDays));
    if (!krve) {
        sheet.Format(cells.delivery, FormatChange{.horizontal = HorizontalAlignment::Left});
    }
    Label(sheet, cells.datedLabel, " Dated");
    Value(sheet, cells.dated, DateText(header.today));
}

// The common sizes are set first and the exceptions after them, so the calls cannot be reordered
// freely: G overrides the A:V width, and rows 27 to 29 override the 12.75 points given to rows 6
// to 56. KRVE sheets keep the common sizes there.
void WriteWidthsAndHeights(workbook::Sheet& sheet, OrderSeries series) {
    sheet.SetColumnWidth("A:V", 7.5);
    if (series != OrderSeries::KRVE) {
        sheet.SetColumnWidth("G:G", 10.5);
    }
    sheet.SetColumnWidth("W:W", 18);
    sheet.SetRowHeight(1, 19);
    sheet.SetRowHeight(2, 15.5);
    sheet.SetRowHeight(3, 10);
    sheet.SetRowHeight(4, 26.25);
    sheet.SetRowHeight(5, 43.5);
    sheet.SetRowHeight(6, 56, 12.75);
    if (series != OrderSeries::KRVE) {
        sheet.SetRowHeight(27, 6.75);
        sheet.SetRowHeight(28, 41.25);
        sheet.SetRowHeight(29, 39);
    }
}

// The merged cells of the special-request block: the choice and price columns of each pair share their
// heading in row 28.
void MergeSpecialRequestBlock(workbook::Sheet& sheet, OrderSeries series) {
    sheet.Merge("A28:A29");
    // The number of pairs must match the legend table of the series, which writes into these
    // cells.
    const int pairs = series == OrderSeries::QBRA ? 10 : 5;
    for (int pair = 0; pair < pairs; ++pair) {
        // Pair 0 starts at column 2 and covers B:C; pair 9 starts at column 20 and covers T:U.
        // With five pairs the last is J:K, which leaves L onwards free for the total and the
        // remarks.
        const std::uint32_t first = 2 + 2 * static_cast<std::uint32_t>(pair);
        sheet.Merge(workbook::MakeRange(workbook::MakeAddress(28, first), workbook::MakeAddress(28, first + 1)));
    }
    // On QBRA the total and the remarks are single columns, V and W, so only their heading cells
    // are merged.
    if (series == OrderSeries::QBRA) {
        sheet.Merge("V28:V29");
        sheet.Merge("W28:W29");
        return;
    }
    sheet.Merge("L28:M29");
    sheet.Merge("N28:O29");
    // On QDRU total and remarks are two columns wide, so each of the twenty request rows needs its
    // own merges as well.
    for (std::uint32_t row = 30; row <= 49; ++row) {
        const std::string r = std::to_string(row);
        sheet.Merge("L" + r + ":M" + r);
        sheet.Merge("N" + r + ":O" + r);
    }
}

} // namespace

OrderSheetHeader OrderSheetHeaderOf(const engine::ProjectRecord& project, double today) {
    // A header never written holds zero bytes, which no cell can show.
    return {std::string(engine::TextUpToZeroByte(project.ContractNo)),
            std::string(engine::TextUpToZeroByte(project.Name)), today};
}

void WriteOrderSheetFrame(workbook::Sheet& sheet, OrderSeries series, const OrderSheetHeader& header) {
    WriteWidthsAndHeights(sheet, series);
    WriteHeader(sheet, series, header);
    if (series != OrderSeries::KRVE) {
        MergeSpecialRequestBlock(sheet, series);
    }
}

// The picture is taken by value, so the caller can place the same one on several sheets. Any
// anchor, offset or size it carried is replaced.
void PlacePicture(workbook::Sheet& sheet, workbook::Picture picture, double leftPoints, double topPoints,
                  double widthPoints, double heightPoints) {
    // Anchoring at A1 makes the offsets count from the sheet's corner.
    picture.anchor = workbook::MakeAddress(1, 1);
    picture.offsetX = leftPoints;
    picture.offsetY = topPoints;
    picture.width = widthPoints;
    picture.height = heightPoints;
    sheet.AddPicture(std::move(picture));
}

} // namespace selvane::reports
