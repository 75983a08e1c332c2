/*
 * Prices units from a table of cases and checks what a pricing call gives back: the three price
 * texts, the running totals, the notices and the once-only warning flag. A case names the
 * procedure to call, the unit, the codes and the checked items. The parameterised test turns the
 * item pairs into check lists, calls the procedure on the tables that the price fixture has just
 * filled, and compares the results one by one. The expected numbers build on the rows of that
 * fixture, so a price changed there has to be followed here. A separate test covers messages
 * collected without a flag.
 */
#include "selection/pricing/ListPrices.h"

#include "tests/fixtures/CheckLists.h"
#include "tests/selection/pricing/PriceFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace selvane::selection;

namespace {

// Selects the compute function that the test body calls. The two read different tables: the same
// three-row QBRA cooling unit at 50 Hz costs 1000 from Models by RegionsUR and 900 from ModelsEU
// by RegionE.
enum class Procedure { RegionsUR, RegionE };

using Items = std::vector<std::pair<std::string, bool>>;
using Texts = std::vector<std::string>;

// A literal of its own, not the constant of the pricing code, so a change of wording there fails
// these cases. It has to match to the letter, with no blank after the comma.
constexpr const char* kMissing =
    "SQ Price does not exist for the selected SQ,Please check the SQ Price with Marketing";
// Expected for a checked Copper Fin request on a QDRU unit, where the walk goes on:
// QdruSpecialRequests still adds the 111 of Gold Fin, which stands before it in the list. A QBRA
// unit gets no such notice; its model and request texts become "SQ" instead.
constexpr const char* kCopper = "Please check the price of copper fin with Marketing";

// One row of the table, filled by position. A new field belongs at the end with a default value,
// as warnedBefore has; put elsewhere, it would shift the values after it. Neighbours of one type,
// such as the three price texts, can be swapped without a compiler error.
struct PriceCase {
    const char* name;
    Procedure procedure;
    // The model of the unit names the price column: QDRU size "14" meets a row whose column is
    // NULL, which prices 0 with the missing-price notice. The series carries a trailing blank that
    // the tables do not have, so the lookups must match in spite of it.
    PricedUnit unit;
    const char* typeCode;
    // Passed apart from the unit's own range, and the model row is found by this code:
    // MissingModelRow has a CB unit with the code CE and prices 0 although a CB row exists.
    const char* rangeCode;
    // Part of the model key: the three-row QBRA cooling unit costs 1000 at 50 and 1050 at 60.
    int hz;
    // The order matters for the two ZOLT drain pans. Extended followed by Stainless is a pair with
    // one price, 270 (ES); in the reverse order they count singly, 250 + 280 = 530. A checked
    // option without a price row adds 0 and raises no notice.
    Items options;
    // Walked from the last item to the first, which decides what is added before the walk stops.
    // In EuCopperFinEndsTheWalk the flange adds 22, Copper Fin ends the walk, and the insulation
    // before it is not reached, so its missing row raises no notice.
    Items sqs;
    // The row code behind this price depends on coil and rows. The cooling coils use their row
    // count. A QBRA heating coil uses 'A' (1200); a QDRU heating coil uses 'A' for three rows
    // (2100) and 'B' for four (2200), and with two rows it finds nothing, hence "0" and a notice.
    const char* unitMLP;
    // Sum of the checked options. QbraOptions gives 50 (E) + 80 (F2) + 95 (B6) = 225; the
    // unchecked rail and the IP20 item add nothing.
    const char* optMLP;
    // Some requests depend on other choices. The 127 V supply costs 41 alone, 42 with the IP54
    // option, and 44 with an IP42 request that adds its own 32, so 76. The inlet flange of a QBRA
    // unit costs its row price of 20 when the unit's last flag is set, and 86 when it is not.
    const char* sqMLP;
    // Stays numeric where a text turns into "SQ": QbraCopperFin expects 50 for the requests, the
    // heater that was added before Copper Fin stopped the walk.
    RunningTotals totals;
    // Listed in the order they are raised. In QdruSpecialRequests the powder coating, last in the
    // list and priced 0, raises the missing price first; the copper notice follows.
    Texts notices;
    // Start value of the caller's flag. When true, a missing price still gives "0" but raises no
    // notice.
    bool warnedBefore = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PriceCase. Without it, a failure would print the case as raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

CheckList ListOf(const Items& items) {
    return selvane::testing::CheckListOf(items);
}

constexpr Procedure UR = Procedure::RegionsUR;
constexpr Procedure EU = Procedure::RegionE;

// series, model, coil type, range, rows, Opt1, Opt2
PricedUnit Qbra(const char* coil, int rows, bool opt1 = false, bool opt2 = false) {
    // The range is fixed to CB here and in the next two helpers, so the KRVE units, with range HW
    // or CC, are written out in the table.
    return {"QBRA ", "08", coil, "CB", rows, opt1, opt2};
}
PricedUnit Qdru(const char* coil, int rows, const char* model = "12") {
    return {"QDRU ", model, coil, "CB", rows, false, false};
}
PricedUnit Zolt(const char* coil, int rows) {
    return {"ZOLT ", "10", coil, "CB", rows, false, false};
}

// Options first, then special requests; swapped arguments would compile and only show up as
// failing cases.
RunningTotals Totals(double options, double sqs) {
    return {options, sqs};
}

// clang-format off
const PriceCase kCases[] = {
    // Model prices, regions U and R.
    {"QbraCoolingThreeRows", UR, Qbra("CC", 3), "ST", "CB", 50, {}, {}, "1000", "0", "0", Totals(0, 0), {}},
    {"QbraCoolingFourRows", UR, Qbra("CC", 4), "ST", "CB", 50, {}, {}, "1100", "0", "0", Totals(0, 0), {}},
    {"QbraHeatingAnyRows", UR, Qbra("HC", 4), "ST", "CB", 50, {}, {}, "1200", "0", "0", Totals(0, 0), {}},
    {"QbraSixtyHertz", UR, Qbra("CC", 3), "ST", "CB", 60, {}, {}, "1050", "0", "0", Totals(0, 0), {}},
    {"QbraDistrictCooling", UR, Qbra("CC", 3), "DC", "CB", 50, {}, {}, "1300.5", "0", "0", Totals(0, 0), {}},
    {"QdruCoolingFourRows", UR, Qdru("CC", 4), "ST", "CB", 50, {}, {}, "2000", "0", "0", Totals(0, 0), {}},
    {"QdruHeatingThreeRows", UR, Qdru("HC", 3), "ST", "CB", 50, {}, {}, "2100", "0", "0", Totals(0, 0), {}},
    {"QdruHeatingFourRows", UR, Qdru("HC", 4), "ST", "CB", 50, {}, {}, "2200", "0", "0", Totals(0, 0), {}},
    {"QdruHeatingOtherRows", UR, Qdru("HC", 2), "ST", "CB", 50, {}, {}, "0", "0", "0", Totals(0, 0), {kMissing}},
    {"ZoltCoolingThreeRows", UR, Zolt("CC", 3), "ST", "CB", 50, {}, {}, "3000", "0", "0", Totals(0, 0), {}},
    {"ZoltHeatingFourRows", UR, Zolt("HC", 4), "ST", "CB", 50, {}, {}, "3200", "0", "0", Totals(0, 0), {}},
    {"KrveWithoutRowsKey", UR, {"KRVE ", "03", "CC", "HW", 4, false, false}, "ST", "HW", 50, {}, {}, "4000", "0", "0",
     Totals(0, 0), {}},
    {"MissingModelRow", UR, Qbra("CC", 3), "ST", "CE", 50, {}, {}, "0", "0", "0", Totals(0, 0), {kMissing}},
    {"MissingModelRowWarnedBefore", UR, Qbra("CC", 3), "ST", "CE", 50, {}, {}, "0", "0", "0", Totals(0, 0), {},
     true},
    {"NullModelPrice", UR, Qdru("CC", 4, "14"), "ST", "CB", 50, {}, {}, "0", "0", "0", Totals(0, 0), {kMissing}},
    {"QuoteInKeys", UR, {"QBRA ", "0'8", "CC", "C'B", 3, false, false}, "S'T", "C'B", 50, {{"Extended Drain Pan", true}},
     {}, "0", "0", "0", Totals(0, 0), {kMissing}},
    {"UnknownSeries", UR, {"ABCD ", "08", "CC", "CB", 3, false, false}, "ST", "CB", 50, {{"Extended Drain Pan", true}},
     {{"Blue Fin", true}}, "0", "0", "0", Totals(0, 0), {}},
    // Options, regions U and R.
    {"QbraOptions", UR, Qbra("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"27mm Filter Rail", false}, {"25mm Al Filter media with Rail", true},
      {"IP54 60 Hz.", true}, {"IP20 50 Hz.", true}},
     {}, "1000", "225", "0", Totals(225, 0), {}},
    {"QdruOptions", UR, Qdru("CC", 4), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"25mm Al Filter media with Rail", true}, {"CE MARK", true}}, {}, "2000",
     "155", "0", Totals(155, 0), {}},
    {"ZoltDrainPanPair", UR, Zolt("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"Stainless Steel Drain Pan", true}, {"Hydrophillic Fin", true},
      {"Copper Fin", true}, {"Electric Heater", true}},
     {{"Inlet Duct Flange", true}}, "3000", "770", "0", Totals(770, 0), {}},
    {"ZoltExtendedPanAlone", UR, Zolt("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"Stainless Steel Drain Pan", false}}, {}, "3000", "250", "0",
     Totals(250, 0), {}},
    {"ZoltStainlessPanAlone", UR, Zolt("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", false}, {"Stainless Steel Drain Pan", true}}, {}, "3000", "280", "0",
     Totals(280, 0), {}},
    {"ZoltPansAtTheListEnds", UR, Zolt("CC", 3), "ST", "CB", 50,
     {{"Stainless Steel Drain Pan", true}, {"Extended Drain Pan", true}}, {}, "3000", "530", "0",
     Totals(530, 0), {}},
    {"KrveHighWallOptions", UR, {"KRVE ", "03", "CC", "HW", 3, false, false}, "ST", "HW", 50,
     {{"2 Way Valve", true}, {"Carbon Filter", true}, {"3 Way Valve", true}, {"Remote Control", true}}, {},
     "4000", "810", "0", Totals(810, 0), {}},
    {"KrveCassetteOptions", UR, {"KRVE ", "09", "CC", "CC", 3, false, false}, "ST", "CC", 50, {{"2 Way Valve", true}}, {},
     "0", "420", "0", Totals(420, 0), {kMissing}},
    {"OptionCodeWithoutRow", UR, Qdru("CC", 4), "ST", "CB", 50, {{"IP54 50 Hz.", true}}, {}, "2000", "0", "0",
     Totals(0, 0), {}},
    // Special requests, regions U and R, walked from the last item to the first.
    {"Qbra127VoltIp20", UR, Qbra("CC", 3), "ST", "CB", 50, {}, {{"127v/1 Ph/60 Hz", true}}, "1000", "0", "41",
     Totals(0, 41), {}},
    {"Qbra127VoltIp54", UR, Qbra("CC", 3), "ST", "CB", 50, {{"IP54 60 Hz.", true}}, {{"127v/1 Ph/60 Hz", true}},
     "1000", "95", "42", Totals(95, 42), {}},
    {"Qbra127VoltIp42After", UR, Qbra("CC", 3), "ST", "CB", 50, {{"IP54 60 Hz.", true}},
     {{"127v/1 Ph/60 Hz", true}, {"IP42 60 Hz", true}}, "1000", "95", "76", Totals(95, 76), {}},
    // An enclosure request names the 127 V row wherever it stands in the list (lists made from a unit's
    // flags hold the request before the supply).
    {"Qbra127VoltIp23Before", UR, Qbra("CC", 3), "ST", "CB", 50, {},
     {{"IP23 60 Hz", true}, {"127v/1 Ph/60 Hz", true}}, "1000", "0", "73", Totals(0, 73), {}},
    {"QbraInletFlangeFixed", UR, Qbra("CC", 3, false, false), "ST", "CB", 50, {}, {{"Inlet Duct Flange", true}}, "1000",
     "0", "86", Totals(0, 86), {}},
    {"QbraInletFlangeWithNylonFilter", UR, Qbra("CC", 3, false, true), "ST", "CB", 50, {},
     {{"Inlet Duct Flange", true}}, "1000", "0", "20", Totals(0, 20), {}},
    {"QbraStainlessPan", UR, Qbra("CC", 3), "ST", "CB", 50, {}, {{"Stainless Steel Drain Pan", true}}, "1000",
     "0", "60", Totals(0, 60), {}},
    {"QbraStainlessPanExtended", UR, Qbra("CC", 3, true), "ST", "CB", 50, {},
     {{"Stainless Steel Drain Pan", true}, {"Extended Stainless Steel Drain Pan", true}}, "1000", "0", "65",
     Totals(0, 65), {}},
    {"QbraFinCoatings", UR, Qbra("CC", 3), "ST", "CB", 50, {}, {{"Blue Fin", true}, {"Gold Fin", true}}, "1000",
     "0", "23", Totals(0, 23), {}},
    {"QbraFinCoatingHeatingRow", UR, Qbra("HC", 3), "ST", "CB", 50, {}, {{"Blue Fin", true}}, "1200", "0", "13",
     Totals(0, 13), {}},
    {"QbraFinCoatingThenHeater", UR, Qbra("CC", 3), "ST", "CB", 50, {},
     {{"Heater Element 220v/50 Hz", true}, {"Blue Fin", true}, {"Powder Coating for Casing", true}}, "1000",
     "0", "131.25", Totals(0, 131.25), {}},
    {"QbraCopperFin", UR, Qbra("CC", 3), "ST", "CB", 50, {{"Extended Drain Pan", true}},
     {{"Copper Fin", true}, {"Heater Element 127v/60 Hz", true}}, "SQ", "50", "SQ", Totals(50, 50), {}},
    {"QbraSqWithoutRow", UR, Qbra("CC", 3), "ST", "CB", 50, {},
     {{"6mm PE Return Plenum Insulation", true}, {"Extended Stainless Steel Drain Pan", true}}, "1000", "0", "0",
     Totals(0, 0), {kMissing}},
    {"QdruSpecialRequests", UR, Qdru("CC", 4), "ST", "CB", 50, {},
     {{"Gold Fin", true}, {"Copper Fin", true}, {"Inlet Duct Flange", true},
      {"Heater Element 220v/60 Hz with Terminal Box", true}, {"Powder Coating for Casing", true}},
     "2000", "0", "381", Totals(0, 381), {kMissing, kCopper}},
    {"ZoltSpecialRequestsNotPriced", UR, Zolt("CC", 3), "ST", "CB", 50, {}, {{"Inlet Duct Flange", true}}, "3000",
     "0", "0", Totals(0, 0), {}},
    // Region E: the model, the options and the special requests, whichever window prices them.
    {"EuModelOptionAndRequest", EU, Qbra("CC", 3), "ST", "CB", 50, {{"Extended Drain Pan", true}},
     {{"Heater Element 220v/50 Hz", true}}, "900", "55", "51", Totals(55, 51), {}},
    {"EuModelOfTheUnitsSeries", EU, Qdru("CC", 3), "ST", "CB", 50, {}, {}, "1900", "0", "0", Totals(0, 0), {}},
    {"EuSixtyHertzRow", EU, Qbra("CC", 3), "ST", "CB", 60, {}, {}, "930", "0", "0", Totals(0, 0), {}},
    {"EuQbraHeating", EU, Qbra("HC", 4), "ST", "CB", 50, {}, {}, "950", "0", "0", Totals(0, 0), {}},
    {"EuQdruHeatingThreeRows", EU, Qdru("HC", 3), "ST", "CB", 50, {}, {}, "1910", "0", "0", Totals(0, 0), {}},
    {"EuQdruHeatingFourRows", EU, Qdru("HC", 4), "ST", "CB", 50, {}, {}, "1920", "0", "0", Totals(0, 0), {}},
    {"EuMissingModelRow", EU, Qbra("CC", 4), "ST", "CB", 50, {}, {}, "0", "0", "0", Totals(0, 0), {kMissing}},
    {"EuOptionsAndSqs", EU, Qbra("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"IP54 60 Hz.", true}, {"IP23 50 Hz.", true}},
     {{"Gold Fin", true}, {"Inlet Duct Flange", true}, {"127v/1 Ph/60 Hz", true},
      {"Heater Element 220v/50 Hz", true}},
     "900", "152", "134", Totals(152, 134), {}},
    {"Eu127VoltIp23", EU, Qbra("CC", 3), "ST", "CB", 50, {{"IP20 60 Hz.", true}}, {{"127v/1 Ph/60 Hz", true}},
     "900", "0", "46", Totals(0, 46), {}},
    {"EuCopperFinEndsTheWalk", EU, Qbra("CC", 3), "ST", "CB", 50, {{"Extended Drain Pan", true}},
     {{"6mm PE Return Plenum Insulation", true}, {"Copper Fin", true}, {"Inlet Duct Flange", true}}, "SQ", "55",
     "SQ", Totals(55, 22), {}},
    // A QDRU unit by the QDRU rules: its CE mark, its heaters with terminal box and its gold fin ("Black").
    {"EuQdruOptions", EU, Qdru("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"25mm Al Filter media with Rail", true}, {"CE MARK", true}},
     {{"Heater Element 220v/50 Hz with Terminal Box", true}}, "1900", "353", "180", Totals(353, 180), {}},
    {"EuQdruHeaterAt60HzAndGoldFin", EU, Qdru("HC", 4), "ST", "CB", 50, {},
     {{"Gold Fin", true}, {"Heater Element 220v/60 Hz with Terminal Box", true}}, "1920", "0", "295",
     Totals(0, 295), {}},
    // A ZOLT unit by the ZOLT rules: its drain pan pair and its own items, from optEU.
    {"EuZoltOptions", EU, Zolt("CC", 3), "ST", "CB", 50,
     {{"Extended Drain Pan", true}, {"Stainless Steel Drain Pan", true}, {"Hydrophillic Fin", true},
      {"Electric Heater", true}},
     {}, "2900", "755", "0", Totals(755, 0), {}},
    // KRVE options by range and size from optEU, as regions U and R price them from opt; a code without a
    // row for the range adds nothing.
    {"EuKrveHighWallOptions", EU, {"KRVE ", "03", "CC", "HW", 3, false, false}, "ST", "HW", 50,
     {{"2 Way Valve", true}, {"Carbon Filter", true}, {"3 Way Valve", true}, {"Remote Control", true}}, {},
     "3720", "770", "0", Totals(770, 0), {}},
    {"EuKrveCassetteOptions", EU, {"KRVE ", "09", "CC", "CC", 3, false, false}, "ST", "CC", 50,
     {{"2 Way Valve", false}, {"3 Way Valve", true}}, {}, "0", "425", "0", Totals(425, 0), {kMissing}},
};
// clang-format on

class ListPricesTest : public selvane::testing::PriceFixture,
                       public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ListPricesTest, PricesTheUnit) {
    const PriceCase& c = GetParam();
    const CheckList options = ListOf(c.options);
    const CheckList sqs = ListOf(c.sqs);
    const PriceChoices choices{c.typeCode, c.rangeCode, c.hz, options, sqs};
    // Declared before the messages object, which is given its address and sets it at a missing
    // price, so the flag has to live longer.
    bool warned = c.warnedBefore;
    PriceMessages messages(&warned);
    selvane::db::Connection connTemp;
    ListPrices prices;
    switch (c.procedure) {
    case Procedure::RegionsUR:
        prices = ComputeListPricesUR(c.unit, choices, connTemp, ProgramFolder(), messages);
        // The connection goes in closed and has to come back closed, also when a price is missing
        // or the series is unknown.
        EXPECT_FALSE(connTemp.IsOpen());
        break;
    case Procedure::RegionE:
        prices = ComputeListPricesEU(c.unit, choices, ProgramFolder(), messages);
        break;
    }
    EXPECT_EQ(prices.unitMLP, c.unitMLP);
    EXPECT_EQ(prices.optMLP, c.optMLP);
    EXPECT_EQ(prices.sqMLP, c.sqMLP);
    // The fractions in the price tables, .5 and .25, are exact in binary, so 70.25 + 11 + 50 is
    // exactly 131.25. A price such as 0.1 could make a sum differ in its last digits.
    EXPECT_EQ(prices.totals, c.totals);
    Texts notices;
    for (const Notice& notice : messages.Notices()) {
        notices.push_back(notice.text);
        EXPECT_EQ(notice.icon, NoticeIcon::None);
    }
    EXPECT_EQ(notices, c.notices);
    // The flag must end up set if it was set before or if a missing price was noticed; the copper
    // notice alone does not count. The empty check has to come first, because front() on an empty
    // vector is undefined. Looking at the first notice is enough here, since the table has no case
    // with the copper notice ahead of the missing price.
    EXPECT_EQ(warned, c.warnedBefore || (!c.notices.empty() && c.notices.front() == kMissing));
}

// The case name becomes the last part of the test name. GoogleTest accepts only letters, digits
// and underscores there and refuses duplicates, so a new case needs a unique name without blanks
// or hyphens.
INSTANTIATE_TEST_SUITE_P(Prices, ListPricesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The multi-unit window shows no message box, but its missing price is no silent 0: the message is
// collected once per run.
TEST_F(ListPricesTest, MultiUnitWindowCollectsTheMissingPriceOnce) {
    const CheckList none;
    // Built without a flag, so the object itself has to remember that the message was already
    // collected.
    PriceMessages messages;
    const PricedUnit unit{"QBRA ", "08", "CC", "CB", 3, false, false};
    // The unit has a price in ModelsEU under CB at 50 Hz; the codes VE and 0 match no row, and
    // that makes the price missing.
    const ListPrices prices =
        ComputeListPricesEU(unit, {"ST", "VE", 0, none, none}, ProgramFolder(), messages);
    EXPECT_EQ(prices.unitMLP, "0");
    ASSERT_EQ(messages.Notices().size(), 1U);
    EXPECT_EQ(messages.Notices()[0].text, kMissingPriceMessage);
    // Stands for a further missing price in the same run; the count has to stay at one.
    messages.MissingPrice();
    EXPECT_EQ(messages.Notices().size(), 1U);
}

} // namespace
