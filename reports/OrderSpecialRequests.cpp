#include "reports/OrderSpecialRequests.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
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
    bool finalBreak;
    const char* caption; // row 29 of the choice column
};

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

constexpr std::array<LegendPair, 5> kQdruLegend = {{
    {"B", "SQ 1                ", "Fin Protection", true, "Blue    Gold"},
    {"D", "SQ 2                ", "Electric Heater with Terminal Box", true, "220v/50Hz 220v/60Hz"},
    {"F", "SQ 3                ", "Powder Coat Casing", true, "Yes/No"},
    {"H", "SQ 4               ", "Stainless Steel DP.", false, "Yes/No"},
    {"J", "SQ 7                ", "Other SQs", true, "Yes/No"},
}};

std::string Next(const char* column) { return workbook::ColumnLetters(workbook::ColumnNumber(column) + 1); }

// A request priced from its sqs row, or "No" (groups: "None") and a typed 0.
void Pair(std::vector<SqCell>& cells, const char* choiceColumn, const std::string& choice,
          const std::string& priceText, const SqPrices& prices, const char* notAsked = "No") {
    if (choice.empty()) {
        cells.push_back({choiceColumn, SqCell::Kind::Text, notAsked});
        cells.push_back({Next(choiceColumn), SqCell::Kind::Zero, "", 0.0F});
        return;
    }
    cells.push_back({choiceColumn, SqCell::Kind::Text, choice});
    cells.push_back({Next(choiceColumn), SqCell::Kind::Price, "", prices.request(priceText)});
}

// The first set flag of a group, with its choice text and price text; nothing set gives empty texts.
struct Choice {
    std::string choice;
    std::string priceText;
};
Choice FirstOf(const ConsolidatedLine& line, std::initializer_list<std::tuple<int, const char*, const char*>> group) {
    for (const auto& [flag, choice, priceText] : group) {
        if (line.Sq(flag)) return {choice, priceText};
    }
    return {};
}

void FinCoating(std::vector<SqCell>& cells, const ConsolidatedLine& line, const SqPrices& prices) {
    // Both coatings are priced from the rows the unit's own price was taken from: a coil with heating,
    // of 3 or 4 rows, from the rows "A".
    const selection::PricedUnit unit = PricedUnitOf(line);
    const std::string rows = selection::FinCoatingRowsKey(unit);
    if (line.Sq(1)) {
        cells.push_back({"B", SqCell::Kind::Text, "Blue"});
        cells.push_back({"C", SqCell::Kind::Price, "", prices.finCoating(rows, "Blue")});
    } else if (line.Sq(2)) {
        cells.push_back({"B", SqCell::Kind::Text, "Gold"});
        cells.push_back(
            {"C", SqCell::Kind::Price, "", prices.finCoating(rows, selection::GoldFinCoating(unit))});
    } else {
        cells.push_back({"B", SqCell::Kind::Text, "None"});
        cells.push_back({"C", SqCell::Kind::Zero, "", 0.0F});
    }
}

void CopperFin(std::vector<SqCell>& cells, const ConsolidatedLine& line, const char* choiceColumn) {
    if (line.Sq(3)) {
        cells.push_back({choiceColumn, SqCell::Kind::Text, "Cu Fin"});
        cells.push_back({Next(choiceColumn), SqCell::Kind::Text, "SQ"});
    }
}

// The protection class of the 127 V motor, whose price row it names, as the region priced the line's units.
std::string LowVoltageClass(const ConsolidatedLine& line, selection::PriceBook book) {
    return selection::LowVoltageEnclosure(book, PricedUnitOf(line), LineFlags(line));
}

std::string DrainPanRow(const ConsolidatedLine& line) {
    return line.Opt(1) ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan";
}

std::string YesIf(bool set) { return set ? "Yes" : ""; }

} // namespace

selection::PricedUnit PricedUnitOf(const ConsolidatedLine& line) {
    return {rt::Left(line.noman, 4),
            line.model,
            line.CoilType,
            line.range,
            static_cast<int>(rt::Val(line.rows)),
            line.Opt(1),
            line.Opt(2)};
}

selection::OptionFlags LineFlags(const ConsolidatedLine& line) {
    selection::OptionFlags flags;
    std::copy(line.opt.begin(), line.opt.end(), flags.opt.begin());
    std::copy(line.sq.begin(), line.sq.end(), flags.sq.begin());
    return flags;
}

std::vector<SqCell> SpecialRequestCells(OrderSeries series, const ConsolidatedLine& line,
                                        const SqPrices& prices, selection::PriceBook book) {
    std::vector<SqCell> cells;
    if (series == OrderSeries::QBRA) {
        Pair(cells, "D", YesIf(line.Sq(4)), "6mm PE Return Plenum Insulation", prices);
        Pair(cells, "F", YesIf(line.Sq(5)), "Inlet Duct Flange", prices);
        const Choice motor = FirstOf(line, {{6, "IP23", "IP23 50 Hz"},
                                            {7, "IP23", "IP23 60 Hz"},
                                            {8, "IP42", "IP42 50 Hz"},
                                            {9, "IP42", "IP42 60 Hz"}});
        Pair(cells, "H", motor.choice, motor.priceText, prices, "None");
        Pair(cells, "J", YesIf(line.Sq(10)), "127v(" + LowVoltageClass(line, book) + ")", prices);
        const Choice heater =
            FirstOf(line, {{11, "220v/50Hz.", "Heater"}, {12, "220v/60Hz.", "Heater"}, {13, "127v/60Hz.", "Heater"}});
        Pair(cells, "L", heater.choice, heater.priceText, prices, "None");
        Pair(cells, "N", YesIf(line.Sq(14)), "Extra Terminal Box (for Heater)", prices);
        Pair(cells, "P", YesIf(line.Sq(15)), "Powder Coating for Casing", prices);
        Pair(cells, "R", YesIf(line.Sq(16)), DrainPanRow(line), prices);
        FinCoating(cells, line, prices);
        CopperFin(cells, line, "T");
    } else {
        const Choice heater = FirstOf(line, {{4, "220v/50Hz.", "Heater"}, {5, "220v/60Hz.", "Heater"}});
        Pair(cells, "D", heater.choice, heater.priceText, prices, "None");
        Pair(cells, "F", YesIf(line.Sq(6)), "Powder Coating for Casing", prices);
        Pair(cells, "H", YesIf(line.Sq(7)), DrainPanRow(line), prices);
        FinCoating(cells, line, prices);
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

void WriteSpecialRequestRow(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                            const std::vector<SqCell>& cells) {
    const std::string r = std::to_string(row);
    sheet.SetNumber(workbook::MakeAddress(row, 1), serial);
    for (const SqCell& cell : cells) {
        const workbook::CellAddress address = workbook::ParseAddress(cell.column + r);
        switch (cell.kind) {
        case SqCell::Kind::Text: sheet.SetText(address, cell.text); break;
        case SqCell::Kind::Zero: sheet.Enter(address, "0.0"); break;
        case SqCell::Kind::Price: sheet.SetSingle(address, cell.price); break;
        }
    }
    if (series == OrderSeries::QBRA) {
        sheet.SetFormula(workbook::ParseAddress("V" + r), "=Sum( b" + r + ": u" + r + ")");
    } else {
        // The heading asks for the line's total of its request prices: those stand in C, E, G and I.
        sheet.SetFormula(workbook::ParseAddress("L" + r), "=Sum(C" + r + ",E" + r + ",G" + r + ",I" + r + ")");
    }
}

} // namespace selvane::reports
