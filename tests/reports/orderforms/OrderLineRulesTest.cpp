// The per-series rules of an order line: model codes and break-up (QBRA, QDRU), the special-request
// cells, the KRVE option codes and the label's option row and power supply.

#include "reports/LabelSummary.h"
#include "reports/OrderFormKRVE.h"
#include "reports/OrderLineRules.h"
#include "reports/OrderSpecialRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace selvane::reports {
namespace {

// Option and request numbers count from 1, so option 7 sets opt[6] and request 17 sets sq[16].
// Never pass 0: minus one and cast to std::size_t it becomes a huge index. The order of the
// numbers in a list makes no difference, since each one only sets a flag.
ConsolidatedLine Line(std::string range, std::initializer_list<int> options, std::initializer_list<int> requests,
                      std::string rows = "3") {
    ConsolidatedLine line;
    line.model = "08";
    line.noman = "QBRA";
    line.range = std::move(range);
    // As consolidation writes them: the rows codes "A" and "B" are the coils with a heating row.
    line.CoilType = rows == "A" || rows == "B" ? "HC" : "CC";
    // The coil type above still has to read rows, so the move comes after it; swapped, the
    // comparison would see a moved-from string.
    line.rows = std::move(rows);
    for (int option : options) line.opt[static_cast<std::size_t>(option - 1)] = true;
    for (int request : requests) line.sq[static_cast<std::size_t>(request - 1)] = true;
    return line;
}

// The line of a QDRU unit: its designation names its series.
ConsolidatedLine Qdru(ConsolidatedLine line) {
    // The line arrives by value, so only this copy changes series. The form's series is passed
    // separately: QdruLineOnTheQbraForm pairs a QDRU line with the QBRA form.
    line.noman = "QDRU";
    return line;
}

// Every option code is priced at a value of its own, so the break-up shows which price it took.
float FakeOptionPrice(std::string_view code) {
    // The prices also pin the number format: 25 must appear as "E [25]" without decimals, 42.5 as
    // "B6 [42.5]" and 9.75 as "CE MARK [9.75]".
    if (code == "E") return 25;
    if (code == "B5") return 40;
    if (code == "B6") return 42.5F;
    if (code == "F1") return 12;
    if (code == "G2") return 13;
    if (code == "F2") return 14;
    if (code == "CE") return 9.75F;
    // No expected break-up contains -1, so a lookup of an unlisted code fails its case as soon as
    // the price reaches the text.
    return -1;
}

struct CodesCase {
    const char* name;
    // This argument alone selects the rules here: the QDRU cases keep noman "QBRA" from Line() and
    // still expect QDRU codes.
    OrderSeries series;
    ConsolidatedLine line;
    // Written as drain pan, filter, motor and break-up, whereas the break-up text itself puts the
    // motor before the filter.
    OrderLineCodes expected;
};

class LineCodes : public ::testing::TestWithParam<CodesCase> {};

// The members are compared one by one, so a failure tells a wrong code from a wrongly composed
// text.
TEST_P(LineCodes, FollowTheSeriesRules) {
    const OrderLineCodes codes = OrderLineCodesOf(GetParam().series, GetParam().line, FakeOptionPrice);
    EXPECT_EQ(codes.drainPan, GetParam().expected.drainPan);
    EXPECT_EQ(codes.filter, GetParam().expected.filter);
    EXPECT_EQ(codes.motor, GetParam().expected.motor);
    EXPECT_EQ(codes.breakUp, GetParam().expected.breakUp);
}

// QbraNylonFilterIsPricedF1AndWinsOverRail sets options 2, 3 and 8: option 8 gives motor B6 at
// 42.5, option 2 gives filter F1 at 12, and option 3, which alone gives G2, is passed over. The
// same F1 reads [Std] on range VE, where no filter option is set. With options 5 and 7 the motor
// is A5 and not B5. Request 8 empties the motor code and removes its part from the text. The three
// leading blanks belong to the expected text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineCodes,
    ::testing::Values(
        CodesCase{"QbraCbPricedDrainPanAndMotor", OrderSeries::QBRA, Line("CB", {1, 7}, {}),
                  {"E", "G1", "B5", "   E [25]+B5 [40]+G1 [Std]"}},
        CodesCase{"QbraSpecialMotorLeavesNoMotor", OrderSeries::QBRA, Line("CB", {}, {8}),
                  {"X", "G1", "", "   X [Std]+G1 [Std]"}},
        CodesCase{"QbraFirstMotorRuleWins", OrderSeries::QBRA, Line("CE", {5, 7}, {}),
                  {"X", "F1", "A5", "   X [Std]+A5 [Std]+F1 [Std]"}},
        CodesCase{"QbraVeStandardFilterIsF1", OrderSeries::QBRA, Line("VE", {6}, {}),
                  {"X", "F1", "A6", "   X [Std]+A6 [Std]+F1 [Std]"}},
        CodesCase{"QbraNylonFilterIsPricedF1AndWinsOverRail", OrderSeries::QBRA, Line("VC", {2, 3, 8}, {}),
                  {"X", "F1", "B6", "   X [Std]+B6 [42.5]+F1 [12]"}},
        CodesCase{"QbraRailAndAluminiumFilters", OrderSeries::QBRA, Line("CB", {4}, {}),
                  {"X", "F2", "A5", "   X [Std]+A5 [Std]+F2 [14]"}},
        CodesCase{"QbraRailFilter", OrderSeries::QBRA, Line("CB", {3}, {}),
                  {"X", "G2", "A5", "   X [Std]+A5 [Std]+G2 [13]"}},
        CodesCase{"QbraUnknownRangeHasNoFilter", OrderSeries::QBRA, Line("ZZ", {}, {}),
                  {"X", "", "A5", "   X [Std]+A5 [Std]"}},
        CodesCase{"QdruWithoutOptions", OrderSeries::QDRU, Line("CB", {}, {}), {"X", "", "A5", "   X [Std]+A5 [Std]"}},
        CodesCase{"QdruEveryOption", OrderSeries::QDRU, Line("CB", {1, 2, 3, 5}, {}),
                  {"E", "F2", "B5", "   E [25]+B5 [40]+F2 [14]+CE MARK [9.75]"}},
        CodesCase{"Qdru60HzMotor", OrderSeries::QDRU, Line("CB", {4}, {}),
                  {"X", "", "B6", "   X [Std]+B6 [42.5]"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Special-request prices that name what was looked up: a request's price is the length of its row's text, a
// fin coating 1000 + rows code digit × 10 + 1 for "Blue", 2 for "Blk", 3 for "Black"; a fixed price is
// asked as "fixed" and is its own.
SqPrice FakeSqPrice(std::vector<std::string>& asked) {
    // The callback keeps a reference to the caller's vector and appends to it on each lookup, so
    // the vector must outlive the callback.
    return [&asked](const selection::SqRule& rule, const selection::PricedUnit& unit) {
        switch (rule.kind) {
        case selection::SqRule::Kind::Row:
            asked.push_back(rule.row);
            // "Heater" gives 6 and "Extended Stainless Steel Drain Pan" gives 34. Texts of equal
            // length, such as "IP23 50 Hz" and "127v(IP20)" with 10 each, can only be told apart
            // by the asked list.
            return static_cast<float>(rule.row.size());
        case selection::SqRule::Kind::FinCoating: {
            const std::string rows = selection::FinCoatingRowsKey(unit);
            asked.push_back(rows + "/" + std::string(rule.coating));
            // Rows "A" count as 9, so A/Blue costs 1000 + 90 + 1 = 1091. Other keys use their
            // first character as a digit: 4/Black costs 1000 + 40 + 3 = 1043.
            const float rowsDigit = rows == "A" ? 9.0F : static_cast<float>(rows[0] - '0');
            return 1000 + rowsDigit * 10 +
                   (rule.coating == "Blue"  ? 1.0F
                    : rule.coating == "Blk" ? 2.0F
                                            : 3.0F);
        }
        case selection::SqRule::Kind::Fixed:
            asked.emplace_back("fixed");
            return rule.fixedPrice;
        // These kinds have nothing to look up. They leave the switch and reach the failure below,
        // while the other kinds return before it.
        case selection::SqRule::Kind::None:
        case selection::SqRule::Kind::CopperFin:
            break;
        }
        ADD_FAILURE() << "a request without a price was priced";
        // The value only completes the lambda. It has to be a float like the other returns,
        // because the return type is deduced and must be the same for all of them.
        return 0.0F;
    };
}

struct SqCase {
    const char* name;
    OrderSeries series;
    ConsolidatedLine line;
    std::vector<SqCell> contains; // cells the row must hold, among the others
    // The complete list of lookups in the order they are made; an empty list states that nothing
    // may be looked up.
    std::vector<std::string> asked;
    selection::PriceBook book = selection::PriceBook::RegionsUR; // the rules the units were priced by
};

class SqRow : public ::testing::TestWithParam<SqCase> {};

// Members a kind does not use are set to "" or 0, so the expected cell is fully specified when the
// search compares it with ==.
SqCell Text(const char* column, const char* text) { return {column, SqCell::Kind::Text, text, 0}; }
// Not the same as Price(column, 0), which has another kind: an unrequested item expects Zero,
// while the QDRU insulation on the QBRA form expects a Price of 0 beside "Yes".
SqCell Zero(const char* column) { return {column, SqCell::Kind::Zero, "", 0}; }
SqCell Price(const char* column, float price) { return {column, SqCell::Kind::Price, "", price}; }

// The cells are checked as a subset, so a case names just those it is about. The lookups are
// compared whole, so an extra, missing or reordered one fails the case. They can be compared only
// after SpecialRequestCells has run, since the callback fills the list during that call.
TEST_P(SqRow, BreaksTheRequestsDown) {
    std::vector<std::string> asked;
    const std::vector<SqCell> cells =
        SpecialRequestCells(GetParam().series, GetParam().line, FakeSqPrice(asked), GetParam().book);
    for (const SqCell& cell : GetParam().contains) {
        EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell.column << " " << cell.text;
    }
    EXPECT_EQ(asked, GetParam().asked);
}

// Column letters depend on the form: the heater is in L and M for QBRA but in D and E for QDRU. In
// Qbra127VoltClassDefaultsToIp20, requests 6 and 8 share a group, so only "IP23 50 Hz" is looked
// up for H and I, and request 10 then adds "127v(IP20)" for J and K. Gold fins are looked up as
// "Blk" for QBRA and as "Black" for QDRU, which gives 1092 for rows A and 1043 for rows 4. The fin
// coating is asked last in the QDRU case, although its request number is the lowest.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqRow,
    ::testing::Values(
        SqCase{"QbraNothingAsked", OrderSeries::QBRA, Line("CB", {}, {}),
               {Text("D", "No"), Zero("E"), Text("H", "None"), Zero("I"), Text("L", "None"), Zero("M"),
                Text("B", "None"), Zero("C")},
               {}},
        SqCase{"QbraFirstMotorClassOfTheGroup", OrderSeries::QBRA, Line("CB", {}, {6, 8}),
               {Text("H", "IP23"), Price("I", 10)}, {"IP23 50 Hz"}},
        SqCase{"QbraIp42Alone", OrderSeries::QBRA, Line("CB", {}, {9}), {Text("H", "IP42"), Price("I", 10)},
               {"IP42 60 Hz"}},
        SqCase{"Qbra127VoltClassDefaultsToIp20", OrderSeries::QBRA, Line("CB", {}, {10, 6, 8}),
               {Text("J", "Yes"), Price("K", 10)}, {"IP23 50 Hz", "127v(IP20)"}},
        // The 127 V supply is priced by the enclosure its unit was priced by: a 60 Hz enclosure request names
        // it before the motor options, the later motor option before the earlier, region E's standard is IP23.
        SqCase{"Qbra127VoltIp42RequestOverStandardMotor", OrderSeries::QBRA, Line("CB", {6}, {10, 9}),
               {Text("J", "Yes")}, {"IP42 60 Hz", "127v(IP42)"}},
        SqCase{"Qbra127VoltIp54Motor", OrderSeries::QBRA, Line("CB", {8}, {10}), {}, {"127v(IP54)"}},
        SqCase{"Qbra127VoltIp54MotorAfterStandardMotor", OrderSeries::QBRA, Line("CB", {6, 8}, {10}), {},
               {"127v(IP54)"}},
        SqCase{"Qbra127VoltIp23Request", OrderSeries::QBRA, Line("CB", {}, {10, 7}), {}, {"IP23 60 Hz", "127v(IP23)"}},
        SqCase{"Qbra127VoltIp23RequestBeforeIp42", OrderSeries::QBRA, Line("CB", {8}, {10, 7, 9}), {},
               {"IP23 60 Hz", "127v(IP23)"}},
        SqCase{"Qbra127VoltRegionEStandard", OrderSeries::QBRA, Line("CB", {}, {10}), {}, {"127v(IP23)"},
               selection::PriceBook::RegionE},
        SqCase{"Qbra127VoltRegionEStandardMotorOption", OrderSeries::QBRA, Line("CB", {6}, {10}), {},
               {"127v(IP23)"}, selection::PriceBook::RegionE},
        SqCase{"Qbra127VoltRegionEIp42Request", OrderSeries::QBRA, Line("CB", {}, {10, 9}), {},
               {"IP42 60 Hz", "127v(IP42)"}, selection::PriceBook::RegionE},
        SqCase{"QbraFirstHeaterOfTwo", OrderSeries::QBRA, Line("CB", {}, {12, 13}),
               {Text("L", "220v/60Hz."), Price("M", 6)}, {"Heater"}},
        SqCase{"QbraStainlessPanWithExtendedPan", OrderSeries::QBRA, Line("CB", {1}, {16}),
               {Text("R", "Yes"), Price("S", 34)}, {"Extended Stainless Steel Drain Pan"}},
        SqCase{"QbraExtendedStainlessPanAloneIsPricedNowhere", OrderSeries::QBRA, Line("CB", {}, {17}),
               {Text("R", "No"), Zero("S")}, {}},
        // A coil with its heating row is coated at the price of the rows "A", as the unit was priced.
        SqCase{"QbraBlueFinOfHeatingCoilPricedAsRowsA", OrderSeries::QBRA, Line("CB", {}, {1, 2}, "A"),
               {Text("B", "Blue"), Price("C", 1091)}, {"A/Blue"}},
        SqCase{"QbraGoldFinOfHeatingCoilPricedAsRowsA", OrderSeries::QBRA, Line("CB", {}, {2}, "A"),
               {Text("B", "Gold"), Price("C", 1092)}, {"A/Blk"}},
        SqCase{"QdruBlueFinOfFourRowHeatingCoilPricedAsRowsA", OrderSeries::QDRU, Qdru(Line("CB", {}, {1}, "B")),
               {Text("B", "Blue"), Price("C", 1091)}, {"A/Blue"}},
        SqCase{"QdruBlueFinOfFourRowCoolingCoil", OrderSeries::QDRU, Qdru(Line("CB", {}, {1}, "4")),
               {Text("B", "Blue"), Price("C", 1041)}, {"4/Blue"}},
        SqCase{"QbraCopperFin", OrderSeries::QBRA, Line("CB", {}, {3, 4, 5, 14, 15}, "4"),
               {Text("T", "Cu Fin"), Text("U", "SQ"), Text("B", "None"), Text("N", "Yes")},
               {"6mm PE Return Plenum Insulation", "fixed", "Extra Terminal Box (for Heater)",
                "Powder Coating for Casing"}},
        SqCase{"QdruHeaterPowderPanAndGoldFin", OrderSeries::QDRU, Qdru(Line("CB", {}, {5, 6, 7, 2}, "4")),
               {Text("D", "220v/60Hz."), Text("F", "Yes"), Text("H", "Yes"), Text("B", "Gold"), Price("C", 1043)},
               {"Heater", "Powder Coating for Casing", "Stainless Steel Drain Pan", "4/Black"}},
        // A line of another series is priced by its own series' rules: QDRU prices no return plenum
        // insulation, and nothing is looked up for it.
        SqCase{"QdruLineOnTheQbraForm", OrderSeries::QBRA, Qdru(Line("CB", {}, {4})),
               {Text("D", "Yes"), Price("E", 0)}, {}},
        SqCase{"QdruCopperFin", OrderSeries::QDRU, Qdru(Line("CB", {}, {3})),
               {Text("J", "Cu Fin"), Text("K", "SQ"), Text("D", "None"), Zero("E")}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KrveCase {
    const char* name;
    ConsolidatedLine line;
    // Option codes the row check reports as absent; with an empty list every code has its row.
    std::vector<std::string> missingRows;
    KrveLineCodes expected;
};

class KrveCodes : public ::testing::TestWithParam<KrveCase> {};

// The second argument of KrveLineCodesOf answers whether a code has a row, so the lambda returns
// true when the code is not among the missing ones.
TEST_P(KrveCodes, FollowTheRangeRule) {
    const auto& missing = GetParam().missingRows;
    const KrveLineCodes codes = KrveLineCodesOf(GetParam().line, [&missing](std::string_view code) {
        return std::find(missing.begin(), missing.end(), code) == missing.end();
    });
    EXPECT_EQ(codes, GetParam().expected);
}

// The option numbers shift with the range: on HW, 1 is the carbon filter, 2 the two-way and 3 the
// three-way valve, while on CC the valves are 1 and 2. Options 2 and 3 therefore give V2 on HW but
// V3 on CC. The last expected text is the remark, filter first: options 1 and 3 on HW give
// "CF+V3". When the row of CF is missing, the filter code stays but the remark shrinks to "V2".
INSTANTIATE_TEST_SUITE_P(
    Cases, KrveCodes,
    ::testing::Values(KrveCase{"HighWallCarbonFilterAndThreeWay", Line("HW", {1, 3}, {}), {}, {"V3", "CF", "CF+V3"}},
                      KrveCase{"HighWallTwoWayWinsOverThreeWay", Line("HW", {2, 3}, {}), {}, {"V2", "", "V2"}},
                      KrveCase{"HighWallCarbonFilterAlone", Line("HW", {1}, {}), {}, {"", "CF", "CF+"}},
                      KrveCase{"CassetteTwoWayWinsOverThreeWay", Line("CC", {1, 2}, {}), {}, {"V2", "", "V2"}},
                      KrveCase{"CassetteThreeWay", Line("CC", {2, 3}, {}), {}, {"V3", "", "V3"}},
                      KrveCase{"MissingRowLeavesTheLetterButNoRemark", Line("HW", {1, 2}, {}), {"CF"}, {"V2", "CF", "V2"}},
                      KrveCase{"NoOptions", Line("FM", {}, {}), {}, {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionRowCase {
    const char* name;
    OrderSeries series;
    // Vectors, because a case stores its numbers and Line() takes initializer lists, which cannot
    // be made from a vector; the test sets the flags itself.
    std::vector<int> options;
    std::vector<int> requests;
    const char* row;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionRowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OptionRowCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelOptionRows : public ::testing::TestWithParam<OptionRowCase> {};

// A built unit has a flag set for each of the two series, and only the one that belongs to the
// given series is read.
std::string_view OptionRowOf(OrderSeries series, const engine::BuiltUnit& unit) {
    return series == OrderSeries::QDRU ? engine::QdruOptionRow(unit.qdruFlags)
                                       : engine::QbraOptionRow(unit.qbraFlags);
}

// The label weighs a line at the dimension row of its unit: QBRA "E" for the extended drain pan, plain
// (Opt1) or stainless (sq17), "T" for the extra terminal box (sq14); QDRU "E" for the extended (Opt1) or
// stainless (sq7) drain pan, "T" for a heater with its terminal box (sq4 at 50 Hz, sq5 at 60 Hz).
TEST_P(LabelOptionRows, AreTheRowsOfTheUnitsDimensions) {
    const OptionRowCase& c = GetParam();
    // The line keeps noman "QBRA" in the QDRU cases too, so the series argument has to decide how
    // its flags are read. Requests 13 and 17 show this: 17 gives "E" for QBRA, yet together they
    // leave a QDRU unit at "S".
    ConsolidatedLine line = Line("CB", {}, {});
    for (int option : c.options) line.opt[static_cast<std::size_t>(option - 1)] = true;
    for (int request : c.requests) line.sq[static_cast<std::size_t>(request - 1)] = true;
    EXPECT_EQ(OptionRowOf(c.series, LabelUnit(c.series, line)), c.row);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LabelOptionRows, ::testing::Values(
    OptionRowCase{"QbraStandard", OrderSeries::QBRA, {}, {}, "S"},
    OptionRowCase{"QbraExtendedPan", OrderSeries::QBRA, {1}, {}, "E"},
    OptionRowCase{"QbraExtendedStainlessPan", OrderSeries::QBRA, {}, {17}, "E"},
    OptionRowCase{"QbraBothPans", OrderSeries::QBRA, {1}, {17}, "E"},
    OptionRowCase{"QbraTerminalBox", OrderSeries::QBRA, {}, {11, 14}, "T"},
    OptionRowCase{"QbraExtendedPanAndTerminalBox", OrderSeries::QBRA, {1}, {12, 14}, "ET"},
    OptionRowCase{"QbraStainlessPanAndTerminalBox", OrderSeries::QBRA, {}, {10, 13, 14, 17}, "ET"},
    OptionRowCase{"QbraHeaterWithoutTerminalBox", OrderSeries::QBRA, {}, {10, 13}, "S"},
    OptionRowCase{"QdruStandard", OrderSeries::QDRU, {}, {}, "S"},
    OptionRowCase{"QdruExtendedPan", OrderSeries::QDRU, {1}, {}, "E"},
    OptionRowCase{"QdruStainlessPan", OrderSeries::QDRU, {}, {7}, "E"},
    OptionRowCase{"QdruHeaterAt50Hz", OrderSeries::QDRU, {}, {4}, "T"},
    OptionRowCase{"QdruHeaterAt60Hz", OrderSeries::QDRU, {}, {5}, "T"},
    OptionRowCase{"QdruExtendedPanAndHeater", OrderSeries::QDRU, {1}, {4}, "ET"},
    OptionRowCase{"QdruStainlessPanAndHeaterAt60Hz", OrderSeries::QDRU, {}, {5, 7}, "ET"},
    OptionRowCase{"QdruFlagsOfOtherItems", OrderSeries::QDRU, {}, {13, 17}, "S"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LabelRules, PowerSupplyPerSeries) {
    // The QDRU label replaces the supply text as a whole, and only the frequency carries over.
    EXPECT_EQ(LabelPowerSupply(OrderSeries::QDRU, "220V/1P/50 Hz. "), "220-240V~50Hz.");
    EXPECT_EQ(LabelPowerSupply(OrderSeries::QDRU, "220V/1P/60 Hz. "), "220-240V~60Hz.");
    // The match includes the trailing blank: without it the text comes back unchanged. QBRA
    // returns even the text with the blank as it is.
    EXPECT_EQ(LabelPowerSupply(OrderSeries::QDRU, "220V/1P/50 Hz."), "220V/1P/50 Hz.");
    EXPECT_EQ(LabelPowerSupply(OrderSeries::QBRA, "220V/1P/50 Hz. "), "220V/1P/50 Hz. ");
    // The motor code follows the frequency, whatever the voltage notation or trailing blank: 50 Hz
    // gives A5 and 60 Hz gives A6.
    EXPECT_EQ(KrveMotorCode("220/240 50 Hz. "), "A5");
    EXPECT_EQ(KrveMotorCode("220V/1P/50 Hz."), "A5");
    EXPECT_EQ(KrveMotorCode("208/230 60 Hz."), "A6");
}

} // namespace
} // namespace selvane::reports
