/*
 * Checks which prices end up in which column of a break-up line, for the three layouts Qbra, Qdru
 * and Krve. Each LineCase is turned into a unit by UnitOf, and the layout's line function prices
 * that unit through a LabelledPrices book. The book gives each price its own bit, so the test can
 * turn a cell's sum back into the labels of its parts. The resulting map of column to label is
 * compared with ExpectedLine. Pricing must run before LabelOf on the same book, because the labels
 * are recorded as prices are handed out.
 */
#include "reports/breakup/BreakUpLines.h"

#include "platform/workbook/Address.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace selvane::reports {
namespace {

// A price book whose every price is a power of two of its own, so a cell tells which rows were priced and
// added up ("opt:F1", "sq:Heater+sq:Heater", "fin:Blue", "krve:V2", "fixed" for a fixed price); an item it
// lacks has no row.
class LabelledPrices : public BreakUpPriceBook {
public:
    // With no arguments but the defaults, each item asked for has a price and the RegionsUR rules
    // apply. Entries in missing must be spelled exactly as the labels built below, prefix
    // included, such as "opt:B5".
    explicit LabelledPrices(std::vector<std::string> missing = {},
                            selection::PriceBook book = selection::PriceBook::RegionsUR)
        : missing_(std::move(missing)), book_(book) {}

    // The unit is ignored, so the label shows which code was asked for and not for which unit.
    std::optional<float> OptionPrice(std::string_view code, const engine::UnitRecord&) override {
        return Price("opt:" + std::string(code));
    }
    // Names the price after the part of the rule that selects it: a row rule for "Heater" gives
    // "sq:Heater", a coating rule for "Blue" gives "fin:Blue".
    std::optional<float> RequestPrice(const selection::SqRule& rule, const engine::UnitRecord&) override {
        switch (rule.kind) {
        case selection::SqRule::Kind::Row:
            return Price("sq:" + rule.row);
        case selection::SqRule::Kind::FinCoating:
            return Price("fin:" + std::string(rule.coating));
        // The label takes nothing from the rule, so a cell shows that a fixed price was used but
        // not its amount.
        case selection::SqRule::Kind::Fixed:
            return Price("fixed");
        case selection::SqRule::Kind::None:
        case selection::SqRule::Kind::CopperFin:
            break;
        }
        // Reached for None and CopperFin, which have no price here. The copper fin cases expect
        // the text "SQ" in the cell instead.
        return std::nullopt;
    }
    // The separate "krve:" prefix lets a case tell a price from this lookup apart from one given
    // by OptionPrice.
    std::optional<float> KrveOptionPrice(std::string_view code, const engine::UnitRecord&) override {
        return Price("krve:" + std::string(code));
    }
    // Tells the line function which region's rules to follow. With sq10 alone, the cases expect
    // the 127v(IP20) row under RegionsUR and the 127v(IP23) row under RegionE.
    selection::PriceBook Rules() const override { return book_; }

    // The labels of the prices a cell adds up, in the order they were given out, joined by "+".
    std::string LabelOf(float price) const {
        // Bit n of the sum belongs to labels_[n]. If "opt:B5" was given 1 and "opt:B6" 2, a cell
        // of 3 reads back as "opt:B5+opt:B6". A fraction is lost in this cast, so the check after
        // it fails for a value that is no whole number.
        const auto bits = static_cast<std::uint32_t>(price);
        EXPECT_EQ(static_cast<float>(bits), price) << "not a sum of prices given out";
        std::string label;
        // Walking from the lowest bit makes the text follow the order of the price lookups, not
        // the order of addition. A case that expects "fin:Blue+fin:Blk" therefore also fixes which
        // of the two is looked up first.
        for (std::size_t n = 0; n < labels_.size(); ++n) {
            if ((bits >> n) & 1U) {
                label += (label.empty() ? "" : "+") + labels_[n];
            }
        }
        return label;
    }

private:
    // Every lookup that yields a price ends here. A missing label returns before anything is
    // recorded, so it uses up no bit and can't appear in a cell.
    std::optional<float> Price(const std::string& label) {
        for (const std::string& lacking : missing_) {
            if (lacking == label) {
                return std::nullopt;
            }
        }
        // Repeats are kept on purpose: asking twice for the same item records two entries with two
        // bits, which is how "sq:Heater+sq:Heater" can be told from a single heater.
        labels_.push_back(label);
        // The first price is 1, the second 2, the third 4. A float holds whole numbers exactly up
        // to 24 bits, so sums stay exact for the first 24 prices of one book; a case that needs
        // more would break the decoding.
        return static_cast<float>(1U << (labels_.size() - 1));
    }

    // Labels that have no row, compared as whole strings.
    std::vector<std::string> missing_;
    selection::PriceBook book_;
    // Grows with each price given out; the position of a label is its bit number, so entries must
    // not be removed or reordered.
    std::vector<std::string> labels_;
};

// Selects both the line function under test and the default columns in ExpectedLine, so a new
// layout needs an entry in each.
enum class Layout { Qbra, Qdru, Krve };

// One row of the test tables. The trailing members have defaults, so a case names missing items or
// another book just when it needs them; to set the book, it must pass an empty missing list first.
struct LineCase {
    // Also becomes the last part of the test's name, so it must be made of letters and digits and
    // be unique within its suite.
    const char* name;
    // Independent of series, which lets a case put a unit of one series on another layout's line.
    Layout layout;
    const char* series;
    const char* range;
    std::vector<const char*> flags; // "Opt1" ... "sq18"
    // Cells that differ from "-": a price label, "SQ", or "" for a cell left unwritten.
    std::map<std::string, std::string> expected;
    // Handed to LabelledPrices as labels without a row.
    std::vector<std::string> missing = {};
    selection::PriceBook book = selection::PriceBook::RegionsUR; // the rules the unit was priced by
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns flag names, which count from 1, into array positions, which count from 0: "Opt1" sets
// Opt[0] and "sq18" sets sq[17]. A number outside the array makes at() throw, so a mistyped flag
// fails the test instead of being ignored.
engine::UnitRecord UnitOf(const LineCase& c) {
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.range = c.range;
    unit.model = "05";
    for (const std::string flag : c.flags) {
        if (flag.starts_with("Opt")) {
            unit.Opt.at(std::stoul(flag.substr(3)) - 1) = true;
        } else {
            // Anything not starting with "Opt" is taken to have a two-letter prefix before its
            // number.
            unit.sq.at(std::stoul(flag.substr(2)) - 1) = true;
        }
    }
    return unit;
}

// Every price column of the layout, "-" unless the case says otherwise.
std::map<std::string, std::string> ExpectedLine(const LineCase& c) {
    // Column H of Qdru is absent because its cell is written just when the option is ticked; cases
    // that tick it add H through expected.
    static const std::map<Layout, std::vector<const char*>> kColumns = {
        {Layout::Qbra, {"E", "F", "G", "H", "I", "K", "L", "M", "N", "O", "P", "Q", "R", "S"}},
        {Layout::Qdru, {"E", "F", "G", "J", "K", "L", "M"}},
        {Layout::Krve, {"E", "F", "G"}}};
    std::map<std::string, std::string> line;
    for (const char* column : kColumns.at(c.layout)) {
        line[column] = "-";
    }
    // Applied after the defaults so a case can override them. An empty label removes the column,
    // which differs from "-": the first demands no cell, the second a cell with a dash.
    for (const auto& [column, label] : c.expected) {
        if (label.empty()) {
            line.erase(column);
        } else {
            line[column] = label;
        }
    }
    return line;
}

class BreakUpLineTest : public ::testing::TestWithParam<LineCase> {};

// Each case gets a fresh book, so bits start again at 1 and no labels carry over between cases.
TEST_P(BreakUpLineTest, EachColumnPricesTheItemItsFlagsName) {
    const LineCase& c = GetParam();
    LabelledPrices prices(c.missing, c.book);
    const engine::UnitRecord unit = UnitOf(c);
    const BreakUpLine line = c.layout == Layout::Qbra   ? QbraBreakUpLine(unit, prices)
                             : c.layout == Layout::Qdru ? QdruBreakUpLine(unit, prices)
                                                        : KrveBreakUpLine(unit, prices);
    std::map<std::string, std::string> written;
    for (const LineCell& cell : line) {
        const std::string column = workbook::ColumnLetters(cell.column);
        // The map would keep just the last value of a repeated column, so a double write has to be
        // caught before it is stored.
        ASSERT_FALSE(written.contains(column)) << column << " written twice";
        if (const auto* price = std::get_if<float>(&cell.value)) {
            written[column] = prices.LabelOf(*price);
        } else if (const auto* text = std::get_if<std::string_view>(&cell.value)) {
            written[column] = std::string(*text);
        }
    }
    // Comparing whole maps also fails on a cell that no case entry or default column accounts for.
    EXPECT_EQ(written, ExpectedLine(c));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Qbra, BreakUpLineTest, ::testing::Values(
    LineCase{"NothingTicked", Layout::Qbra, "QBRA", "CB", {}, {}},
    // The filters are priced on every range, each one ticked as the pricing adds each up.
    LineCase{"CeRangeFilters", Layout::Qbra, "QBRA", "CE", {"Opt2", "Opt3", "Opt4"},
             {{"F", "opt:F1"}, {"G", "opt:G2"}, {"H", "opt:F2"}}},
    LineCase{"VcNylonFilter", Layout::Qbra, "QBRA", "VC", {"Opt2"}, {{"F", "opt:F1"}}},
    LineCase{"VeRail", Layout::Qbra, "QBRA", "VE", {"Opt3"}, {{"G", "opt:G2"}}},
    LineCase{"CbNylonAndRail", Layout::Qbra, "QBRA", "CB", {"Opt2", "Opt3"}, {{"F", "opt:F1"}, {"G", "opt:G2"}}},
    LineCase{"CbRailAndAluminium", Layout::Qbra, "QBRA", "CB", {"Opt3", "Opt4"}, {{"G", "opt:G2"}, {"H", "opt:F2"}}},
    LineCase{"CbAluminiumAlone", Layout::Qbra, "QBRA", "CB", {"Opt4"}, {{"H", "opt:F2"}}},
    LineCase{"StandardMotorEnclosureAddsNothingToTheIP54", Layout::Qbra, "QBRA", "CB", {"Opt5", "Opt7"},
             {{"I", "opt:B5"}}},
    LineCase{"BothIP54Motors", Layout::Qbra, "QBRA", "CB", {"Opt6", "Opt7", "Opt8"},
             {{"I", "opt:B5+opt:B6"}}},
    LineCase{"IP54MotorWithoutItsRow", Layout::Qbra, "QBRA", "CB", {"Opt7", "Opt8"}, {{"I", "opt:B6"}},
             {"opt:B5"}},
    LineCase{"IP54At50Hz", Layout::Qbra, "QBRA", "CE", {"Opt7"}, {{"I", "opt:B5"}}},
    LineCase{"IP54At60Hz", Layout::Qbra, "QBRA", "CE", {"Opt8"}, {{"I", "opt:B6"}}},
    LineCase{"CopperFinIsOnRequest", Layout::Qbra, "QBRA", "CB", {"sq1", "sq3"}, {{"K", "SQ"}}},
    LineCase{"BlueAndBlack", Layout::Qbra, "QBRA", "CB", {"sq1", "sq2"}, {{"K", "fin:Blue+fin:Blk"}}},
    LineCase{"BlackFin", Layout::Qbra, "QBRA", "CB", {"sq2"}, {{"K", "fin:Blk"}}},
    LineCase{"EveryEnclosureTicked", Layout::Qbra, "QBRA", "CB", {"sq8", "sq6"},
             {{"N", "sq:IP23 50 Hz+sq:IP42 50 Hz"}}},
    // The 127 V supply is shown at the row its unit was priced by (the region's rule).
    LineCase{"127VOfIP20Motor", Layout::Qbra, "QBRA", "CB", {"sq10", "Opt6"}, {{"O", "sq:127v(IP20)"}}},
    LineCase{"127VOfTheLaterMotorOption", Layout::Qbra, "QBRA", "CB", {"sq10", "Opt6", "Opt8"},
             {{"O", "sq:127v(IP54)"}, {"I", "opt:B6"}}},
    LineCase{"127VWithNoEnclosure", Layout::Qbra, "QBRA", "CB", {"sq10"}, {{"O", "sq:127v(IP20)"}}},
    LineCase{"127VWithNoEnclosureInRegionE", Layout::Qbra, "QBRA", "CB", {"sq10"}, {{"O", "sq:127v(IP23)"}}, {},
             selection::PriceBook::RegionE},
    LineCase{"127VOfStandardMotorInRegionE", Layout::Qbra, "QBRA", "CB", {"sq10", "Opt6"},
             {{"O", "sq:127v(IP23)"}}, {}, selection::PriceBook::RegionE},
    LineCase{"127VOfIP54MotorInRegionE", Layout::Qbra, "QBRA", "CB", {"sq10", "Opt8"},
             {{"O", "sq:127v(IP54)"}, {"I", "opt:B6"}}, {}, selection::PriceBook::RegionE},
    LineCase{"127VOfIP42RequestOverMotorOption", Layout::Qbra, "QBRA", "CB", {"sq10", "sq9", "Opt6"},
             {{"O", "sq:127v(IP42)"}, {"N", "sq:IP42 60 Hz"}}},
    LineCase{"127VOfIP54Motor", Layout::Qbra, "QBRA", "CB", {"sq10", "Opt8"},
             {{"O", "sq:127v(IP54)"}, {"I", "opt:B6"}}},
    LineCase{"127VOfIP23At60Hz", Layout::Qbra, "QBRA", "CB", {"sq10", "sq7"},
             {{"O", "sq:127v(IP23)"}, {"N", "sq:IP23 60 Hz"}}},
    LineCase{"127VOfIP42At60Hz", Layout::Qbra, "QBRA", "CB", {"sq10", "sq9"},
             {{"O", "sq:127v(IP42)"}, {"N", "sq:IP42 60 Hz"}}},
    LineCase{"AnyHeater", Layout::Qbra, "QBRA", "CB", {"sq13"}, {{"P", "sq:Heater"}}},
    LineCase{"OneHeaterPriceForEachHeater", Layout::Qbra, "QBRA", "CB", {"sq11", "sq13"},
             {{"P", "sq:Heater+sq:Heater"}}},
    LineCase{"OneItemEach", Layout::Qbra, "QBRA", "CB", {"sq4", "sq5", "sq14", "sq15"},
             {{"L", "sq:6mm PE Return Plenum Insulation"}, {"M", "fixed"},
              {"Q", "sq:Extra Terminal Box (for Heater)"}, {"R", "sq:Powder Coating for Casing"}}},
    LineCase{"StainlessPanExtendedByTheOption", Layout::Qbra, "QBRA", "CE", {"sq16", "Opt1"},
             {{"S", "sq:Extended Stainless Steel Drain Pan"}, {"E", "opt:E"}}},
    LineCase{"StainlessPan", Layout::Qbra, "QBRA", "CE", {"sq16"}, {{"S", "sq:Stainless Steel Drain Pan"}}},
    LineCase{"ExtendedStainlessFlagIsPricedNowhere", Layout::Qbra, "QBRA", "CE", {"sq17"}, {}},
    LineCase{"MissingRowShowsNoPrice", Layout::Qbra, "QBRA", "CB", {"sq14", "Opt1"}, {{"E", "opt:E"}},
             {"sq:Extra Terminal Box (for Heater)"}},
    LineCase{"OtherSeriesShowNoItemPrice", Layout::Qbra, "ZOLT", "CB", {"Opt1", "Opt2", "sq1", "sq16"}, {}},
    LineCase{"QdruUnitShowsNoItemPrice", Layout::Qbra, "QDRU", "CB", {"Opt1", "sq3"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Flag numbers mean other items here than on the Qbra line: Opt5 is the CE mark and sq4 and sq5
// are heaters. A ticked CE mark without a row still writes "-", while an unticked one writes no
// cell.
INSTANTIATE_TEST_SUITE_P(Qdru, BreakUpLineTest, ::testing::Values(
    LineCase{"CeMarkIsWrittenOnlyWhenTicked", Layout::Qdru, "QDRU", "CB", {}, {}},
    LineCase{"CeMark", Layout::Qdru, "QDRU", "CB", {"Opt5"}, {{"H", "opt:CE"}}},
    LineCase{"CeMarkWithoutRow", Layout::Qdru, "QDRU", "CB", {"Opt5"}, {{"H", "-"}}, {"opt:CE"}},
    LineCase{"DrainPanAndFilter", Layout::Qdru, "QDRU", "CB", {"Opt1", "Opt2"},
             {{"E", "opt:E"}, {"F", "opt:F2"}}},
    LineCase{"FilterOnAnyRange", Layout::Qdru, "QDRU", "CE", {"Opt2"}, {{"F", "opt:F2"}}},
    LineCase{"BothIP54Motors", Layout::Qdru, "QDRU", "CB", {"Opt3", "Opt4"}, {{"G", "opt:B5+opt:B6"}}},
    LineCase{"IP54At60Hz", Layout::Qdru, "QDRU", "CB", {"Opt4"}, {{"G", "opt:B6"}}},
    LineCase{"HeaterAt60Hz", Layout::Qdru, "QDRU", "CB", {"sq5"}, {{"K", "sq:Heater"}}},
    LineCase{"BothHeaters", Layout::Qdru, "QDRU", "CB", {"sq4", "sq5"}, {{"K", "sq:Heater+sq:Heater"}}},
    LineCase{"CopperFin", Layout::Qdru, "QDRU", "CB", {"sq2", "sq3"}, {{"J", "SQ"}}},
    LineCase{"GoldFinOfItsOwnRows", Layout::Qdru, "QDRU", "CB", {"sq2"}, {{"J", "fin:Black"}}},
    LineCase{"HeaterAt50HzInRegionE", Layout::Qdru, "QDRU", "CB", {"sq4", "Opt5"},
             {{"K", "sq:Heater"}, {"H", "opt:CE"}}, {}, selection::PriceBook::RegionE},
    LineCase{"PowderCoating", Layout::Qdru, "QDRU", "CB", {"sq6"}, {{"L", "sq:Powder Coating for Casing"}}},
    LineCase{"StainlessPanExtended", Layout::Qdru, "QDRU", "CB", {"sq7", "Opt1"},
             {{"M", "sq:Extended Stainless Steel Drain Pan"}, {"E", "opt:E"}}},
    // A unit of another series is priced by its own series' rules, which have no heater with terminal box.
    LineCase{"QbraUnitHasNoHeaterWithTerminalBox", Layout::Qdru, "QBRA", "CB", {"sq4"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The range decides what a flag stands for: Opt1 gives krve:V2 in column E for CC, but krve:CF in
// column G for HW. A ticked item without a row leaves its cell unwritten here, so the last case
// expects "" for F where the other layouts expect "-".
INSTANTIATE_TEST_SUITE_P(Krve, BreakUpLineTest, ::testing::Values(
    LineCase{"CcTwoWayValve", Layout::Krve, "KRVE", "CC", {"Opt1"}, {{"E", "krve:V2"}}},
    LineCase{"CcBothValves", Layout::Krve, "KRVE", "CC", {"Opt1", "Opt2"},
             {{"E", "krve:V2"}, {"F", "krve:V3"}}},
    LineCase{"CcHasNoCarbonFilter", Layout::Krve, "KRVE", "CC", {"Opt3"}, {}},
    LineCase{"HwTwoWayValve", Layout::Krve, "KRVE", "HW", {"Opt2"}, {{"E", "krve:V2"}}},
    LineCase{"HwCarbonFilter", Layout::Krve, "KRVE", "HW", {"Opt1"}, {{"G", "krve:CF"}}},
    LineCase{"HwThreeWayValve", Layout::Krve, "KRVE", "HW", {"Opt3"}, {{"F", "krve:V3"}}},
    LineCase{"MissingRowLeavesTheCellUnwritten", Layout::Krve, "KRVE", "HW", {"Opt1", "Opt3"},
             {{"F", ""}, {"G", "krve:CF"}}, {"krve:V3"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace selvane::reports
