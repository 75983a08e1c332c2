/*
 * Prices the special requests of an order line and writes them below the unit table, as pairs of a
 * choice column and a price column. SpecialRequestCells turns the line's flags into a list of
 * cells without touching a sheet; WriteSpecialRequestRow later puts that list into a row and adds
 * the total formula. The legend function writes the headings over the same columns. The column
 * letters in the legend tables, in the cell builder and in the total formulas must therefore
 * agree.
 */
#include "reports/OrderSpecialRequests.h"

#include "platform/runtime/Text.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/MotorEnclosure.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <algorithm>
#include <array>

namespace selvane::reports {
namespace {

using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::VerticalAlignment;

const std::string kBreak = "\r\n";

struct LegendPair {
    const char* first;   // choice column; the pair is merged with the next column in row 28
    const char* label;
    const char* title;
    // Whether the heading ends with a further line break after its title.
    bool finalBreak;
    const char* caption; // row 29 of the choice column
};

// The columns match those that SpecialRequestCells fills for QBRA: a request moved here must be
// moved there too.
constexpr std::array<LegendPair, 10> kQbraLegend = {{
    {"B", "SQ 1                ", "Fin Protection", true, "Blue    Gold"},
    {"D", "SQ 2                ", "Return Plenum Insul.", true, "Yes/No"},
    {"F", "SQ 3                ", "Inlet Duct Flange", true, "Yes/No"},
    {"H", "SQ 4                ", "Motor Insul. Class", true, "None IP23   IP42"},
    {"J", "SQ 5                ", "Motor 127v/60Hz", true, "Yes/No"},
    {"L", "SQ 6                ", "Electric Heater", true, "220v/50Hz 220v/60Hz 127v/60Hz"},
    {"N", "SQ 6a               ", "Extra Terminal Box (for Heater)", false, "Yes/No"},
    {"P", "SQ 7                ", "Powder Coat Casing", true, "Yes/No"},
    {"R", "SQ 8                ", "Stainless Steel DP.", true, "Yes/No"},
    {"T", "SQ 9                ", "Other SQs", true, "Ref."},
}};

// B and D to H match the QDRU branch of SpecialRequestCells; J takes the copper fin entry.
constexpr std::array<LegendPair, 5> kQdruLegend = {{
    {"B", "SQ 1                ", "Fin Protection", true, "Blue    Gold"},
    {"D", "SQ 2                ", "Electric Heater with Terminal Box", true, "220v/50Hz 220v/60Hz"},
    {"F", "SQ 3                ", "Powder Coat Casing", true, "Yes/No"},
    {"H", "SQ 4               ", "Stainless Steel DP.", false, "Yes/No"},
    {"J", "SQ 7                ", "Other SQs", true, "Yes/No"},
}};

// Gives the price column of a pair from its choice column: "B" is column 2, so the result is "C".
std::string Next(const char* column) { return workbook::ColumnLetters(workbook::ColumnNumber(column) + 1); }

// The special requests of a line, each priced by the rule of the book that priced its units (SqRuleOf).
class LineRequests {
public:
    // Members are initialised in the order they are declared, so `unit_` is ready when the
    // enclosure is worked out from it. `book_` comes last, which is why the enclosure call uses
    // the parameter `book`.
    LineRequests(const ConsolidatedLine& line, const SqPrice& price, selection::PriceBook book)
        : unit_(PricedUnitOf(line)), enclosure_(selection::LowVoltageEnclosure(book, unit_, LineFlags(line))),
          price_(price), book_(book) {}

    // The list price of one unit of a special request, by its item; 0 for an item its unit's series prices
    // nothing for (the line of another series than the form's).
    float Price(std::string_view item) const {
        // The rule is found first from the book, the item and the unit; the price callback then
        // sees only rules that exist.
        const selection::SqRule rule = selection::SqRuleOf(book_, item, unit_, enclosure_);
        return rule.kind == selection::SqRule::Kind::None ? 0.0F : price_(rule, unit_);
    }

private:
    selection::PricedUnit unit_;
    std::string enclosure_; // names the row of the 127 V supply
    // Held by reference, so the callback must outlive this object. SpecialRequestCells keeps the
    // object local to its own call.
    const SqPrice& price_;
    selection::PriceBook book_;
};

// A request priced by its item, or "No" (groups: "None") and a typed 0.
void Pair(std::vector<SqCell>& cells, const char* choiceColumn, const std::string& choice,
          const std::string& item, const LineRequests& requests, const char* notAsked = "No") {
    // An empty choice means the request was not made. The item is then ignored and no price is
    // looked up, so callers may pass an item regardless.
    if (choice.empty()) {
        cells.push_back({choiceColumn, SqCell::Kind::Text, notAsked});
        cells.push_back({Next(choiceColumn), SqCell::Kind::Zero, "", 0.0F});
        return;
    }
    cells.push_back({choiceColumn, SqCell::Kind::Text, choice});
    cells.push_back({Next(choiceColumn), SqCell::Kind::Price, "", requests.Price(item)});
}

// The first set flag of a group, with its choice text and item; nothing set gives empty texts.
struct Choice {
    std::string choice;
    std::string item;
};
// The order of the group decides which flag wins when several are set. The empty result is what
// Pair reads as not asked.
Choice FirstOf(const ConsolidatedLine& line, std::initializer_list<std::tuple<int, const char*, const char*>> group) {
    for (const auto& [flag, choice, item] : group) {
        if (line.Sq(flag))
            return {choice, item};
    }
    return {};
}

// Blue wins if both flags are set. The pair stands in B and C for either series, so no column is
// passed in.
void FinCoating(std::vector<SqCell>& cells, const ConsolidatedLine& line, const LineRequests& requests) {
    if (line.Sq(1)) {
        cells.push_back({"B", SqCell::Kind::Text, "Blue"});
        cells.push_back({"C", SqCell::Kind::Price, "", requests.Price("Blue Fin")});
    } else if (line.Sq(2)) {
        cells.push_back({"B", SqCell::Kind::Text, "Gold"});
        cells.push_back({"C", SqCell::Kind::Price, "", requests.Price("Gold Fin")});
    } else {
        cells.push_back({"B", SqCell::Kind::Text, "None"});
        cells.push_back({"C", SqCell::Kind::Zero, "", 0.0F});
    }
}

// Adds nothing when the flag is clear, unlike the other requests, which then write "No" or "None"
// and a zero. The price column receives the text "SQ" instead of a number, so it adds nothing to
// the total.
void CopperFin(std::vector<SqCell>& cells, const ConsolidatedLine& line, const char* choiceColumn) {
    if (line.Sq(3)) {
        cells.push_back({choiceColumn, SqCell::Kind::Text, "Cu Fin"});
        cells.push_back({Next(choiceColumn), SqCell::Kind::Text, "SQ"});
    }
}

// The empty text makes Pair write its not-asked wording.
std::string YesIf(bool set) { return set ? "Yes" : ""; }

} // namespace

// Collects what the price rules need to know about the unit. Only the first four characters of
// `noman` are used, the row code is converted by RowsOfCode, and options 1 and 2 are passed on as
// flags.
selection::PricedUnit PricedUnitOf(const ConsolidatedLine& line) {
    return {rt::Left(line.noman, 4),          line.model,  line.CoilType, line.range,
            selection::RowsOfCode(line.rows), line.Opt(1), line.Opt(2)};
}

// Copies both flag sets position by position, so the target arrays must be at least as long as
// those of the line.
selection::OptionFlags LineFlags(const ConsolidatedLine& line) {
    selection::OptionFlags flags;
    std::copy(line.opt.begin(), line.opt.end(), flags.opt.begin());
    std::copy(line.sq.begin(), line.sq.end(), flags.sq.begin());
    return flags;
}

std::vector<SqCell> SpecialRequestCells(OrderSeries series, const ConsolidatedLine& line,
                                        const SqPrice& price, selection::PriceBook book) {
    const LineRequests requests(line, price, book);
    std::vector<SqCell> cells;
    // Flags 1 to 3 are read alike for both series, but the higher ones are not: flag 4 is the
    // plenum insulation here and a heater in the other branch. Each cell carries its own column,
    // so the order of the calls does not affect where it lands.
    if (series == OrderSeries::QBRA) {
        Pair(cells, "D", YesIf(line.Sq(4)), "6mm PE Return Plenum Insulation", requests);
        Pair(cells, "F", YesIf(line.Sq(5)), "Inlet Duct Flange", requests);
        // The choice text names only the enclosure, while the item also carries the frequency.
        // Flags 6 and 7 therefore both show "IP23" but are priced as separate items.
        const Choice motor = FirstOf(line, {{6, "IP23", "IP23 50 Hz"},
                                            {7, "IP23", "IP23 60 Hz"},
                                            {8, "IP42", "IP42 50 Hz"},
                                            {9, "IP42", "IP42 60 Hz"}});
        Pair(cells, "H", motor.choice, motor.item, requests, "None");
        Pair(cells, "J", YesIf(line.Sq(10)), "127v/1 Ph/60 Hz", requests);
        const Choice heater = FirstOf(line, {{11, "220v/50Hz.", "Heater Element 220v/50 Hz"},
                                             {12, "220v/60Hz.", "Heater Element 220v/60 Hz"},
                                             {13, "127v/60Hz.", "Heater Element 127v/60 Hz"}});
        Pair(cells, "L", heater.choice, heater.item, requests, "None");
        Pair(cells, "N", YesIf(line.Sq(14)), "Extra Terminal Box (for Heater)", requests);
        Pair(cells, "P", YesIf(line.Sq(15)), "Powder Coating for Casing", requests);
        Pair(cells, "R", YesIf(line.Sq(16)), "Stainless Steel Drain Pan", requests);
        FinCoating(cells, line, requests);
        CopperFin(cells, line, "T");
    } else {
        // Two heater supplies are offered here against three for QBRA, and the items include the
        // terminal box, which QBRA prices as a request of its own.
        const Choice heater =
            FirstOf(line, {{4, "220v/50Hz.", "Heater Element 220v/50 Hz with Terminal Box"},
                           {5, "220v/60Hz.", "Heater Element 220v/60 Hz with Terminal Box"}});
        Pair(cells, "D", heater.choice, heater.item, requests, "None");
        Pair(cells, "F", YesIf(line.Sq(6)), "Powder Coating for Casing", requests);
        Pair(cells, "H", YesIf(line.Sq(7)), "Stainless Steel Drain Pan", requests);
        FinCoating(cells, line, requests);
        CopperFin(cells, line, "J");
    }
    return cells;
}

void WriteSpecialRequestLegend(workbook::Sheet& sheet, OrderSeries series) {
    sheet.Format("A28:W50", FormatChange{.horizontal = HorizontalAlignment::Center,
                                         .vertical = VerticalAlignment::Center});
    sheet.Format("A28:W29", FormatChange{.bold = true, .wrap = true});
    sheet.Format("A28:W49", FormatChange{.fontSize = 8});
    sheet.SetText(workbook::ParseAddress("A28"), "S.No.");
    const bool qbra = series == OrderSeries::QBRA;
    const auto write = [&sheet](const LegendPair& pair) {
        // Label and title stand on separate lines of one cell. The "SQ 6a" heading has
        // `finalBreak` false and ends right after "(for Heater)".
        sheet.SetText(workbook::ParseAddress(std::string(pair.first) + "28"),
                      std::string(pair.label) + kBreak + pair.title + (pair.finalBreak ? kBreak : ""));
        sheet.SetText(workbook::ParseAddress(std::string(pair.first) + "29"), pair.caption);
        sheet.SetText(workbook::ParseAddress(Next(pair.first) + "29"), "MLP Each USD");
    };
    if (qbra) {
        for (const LegendPair& pair : kQbraLegend) write(pair);
        sheet.SetText(workbook::ParseAddress("V28"), "Total SQ MLP Each USD");
        sheet.SetText(workbook::ParseAddress("W28"), "Addidtional Remarks");
    } else {
        for (const LegendPair& pair : kQdruLegend) write(pair);
        sheet.SetText(workbook::ParseAddress("L28"), "Total SQ MLP Each USD");
        sheet.SetText(workbook::ParseAddress("N28"), "Addidtional Remarks");
    }
}

// Writes the cells of one line into `row`, with the serial number in column A. Cells missing from
// the list are left as they are.
void WriteSpecialRequestRow(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                            const std::vector<SqCell>& cells) {
    const std::string r = std::to_string(row);
    sheet.SetNumber(workbook::MakeAddress(row, 1), serial);
    for (const SqCell& cell : cells) {
        const workbook::CellAddress address = workbook::ParseAddress(cell.column + r);
        switch (cell.kind) {
        case SqCell::Kind::Text: sheet.SetText(address, cell.text); break;
        // The zero of a request not made is entered as typed input, while a real price is stored
        // as a single-precision number.
        case SqCell::Kind::Zero: sheet.Enter(address, "0.0"); break;
        case SqCell::Kind::Price: sheet.SetSingle(address, cell.price); break;
        }
    }
    if (series == OrderSeries::QBRA) {
        // For row 30 this sums B30 to U30, all ten pairs. The choice texts lie within the range,
        // but SUM ignores text in referenced cells, so only the prices count.
        sheet.SetFormula(workbook::ParseAddress("V" + r), "=Sum( b" + r + ": u" + r + ")");
    } else {
        // The heading asks for the line's total of its request prices: those stand in C, E, G and I.
        sheet.SetFormula(workbook::ParseAddress("L" + r), "=Sum(C" + r + ",E" + r + ",G" + r + ",I" + r + ")");
    }
}

} // namespace selvane::reports
