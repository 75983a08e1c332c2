// The limits of every series of the demo product database, in both unit systems, as the callers convert
// them. Expected values are worked out by hand from the Imperial rows and exact conversion factors.
#include "selection/limits/LimitConversion.h"

#include "engine/data/EngineeringDatabase.h"
#include "platform/db/Database.h"
#include "selection/ProductDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

using namespace selvane;
using namespace selvane::selection;

namespace {

// What a series shows in one unit system: air flow, ESP and water flow differ by series.
struct SeriesCase {
    const char* name;
    const char* series;
    // Also picks the expected pairs of the codes that have no field here, which the test body
    // writes out.
    bool international;
    LimitPair airFlow;   // AFR, RoundTo 2
    // In an international case the maximum is in whole pascals instead: 0.25 in.wg × 249.0889 is
    // 62.27, expected as 62.
    LimitPair esp;       // ESP with the unit windows' three decimals in in.wg
    LimitPair waterFlow; // WFR, "##0.00##"
    LimitPair wetBulb;   // EWBT as stored, converted
};
void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
}

// The conversion table is loaded once and shared by the cases of the suite, which only read it;
// the limits are read again from the product database in each case.
class DemoLimitsTest : public ::testing::TestWithParam<SeriesCase> {
protected:
    static void SetUpTestSuite() {
        db::Connection engineering = engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
        // Held on the heap because the cases use it after this function and its local connection
        // have ended; TearDownTestSuite frees it.
        table_ = new engine::ConversionTable(engine::LoadConversionTable(engineering));
    }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    static SeriesLimits Load(const char* series) {
        db::Connection product;
        db::OpenConnection(product, ProductDatabasePath(SELVANE_PROGRAM_DIR));
        return LoadSeriesLimits(product, series);
    }
    static const engine::ConversionTable* table_;
};
const engine::ConversionTable* DemoLimitsTest::table_ = nullptr;

// ASSERT_TRUE returns from this helper alone, so an absent pair is reported without being
// dereferenced and the caller goes on to its next code. Failures all point to these same lines, so
// the text in what is needed to tell which code failed.
void ExpectPair(const std::optional<LimitPair>& shown, LimitPair expected, std::string_view what) {
    ASSERT_TRUE(shown.has_value()) << what;
    EXPECT_FLOAT_EQ(shown->minimum, expected.minimum) << what;
    EXPECT_FLOAT_EQ(shown->maximum, expected.maximum) << what;
}

TEST_P(DemoLimitsTest, EveryCodeIsPresentAndConverts) {
    const SeriesCase& c = GetParam();
    const SeriesLimits limits = Load(c.series);
    // The seven codes that start with H are checked for presence only; the other nine are
    // converted below as well.
    constexpr std::array<std::string_view, 16> everyCode{"AFR",   "ALT",   "EDBT", "ESP",   "EWBT", "EWT",
                                                         "HEDBT", "HEWBT", "HEWT", "HLDBT", "HLWT", "HWFR",
                                                         "HWPD",  "LWT",   "WFR",  "WPD"};
    EXPECT_TRUE(limits.MissingCodes(everyCode).empty());

    const engine::ConversionTable& table = *table_;
    const bool si = c.international;
    // ALT, EDBT, EWT, LWT and WPD are expected to be the same for each series, so their pairs
    // stand here. A demo series with other values for one of them needs a new field in SeriesCase.
    ExpectPair(ShownLimits(limits, "ALT", table, si ? "m" : "Ft"),
               si ? LimitPair{0, 3048} : LimitPair{0, 10000}, "ALT");
    // Temperatures need the offset as well as the factor: (60 - 32) / 1.8 is 15.555556 and (100 -
    // 32) / 1.8 is 37.777779, compared unrounded.
    ExpectPair(ShownLimits(limits, "EDBT", table, si ? "°C" : "°F"),
               si ? LimitPair{15.555556f, 37.777779f} : LimitPair{60, 100}, "EDBT");
    ExpectPair(ShownLimits(limits, "EWT", table, si ? "°C" : "°F"),
               si ? LimitPair{1.6666666f, 15.555556f} : LimitPair{35, 60}, "EWT");
    ExpectPair(ShownLimits(limits, "LWT", table, si ? "°C" : "°F"),
               si ? LimitPair{4.4444447f, 21.111111f} : LimitPair{40, 70}, "LWT");
    // 25 ft.wg × 2.98898 is 74.7245 kPa, which four decimals keep whole.
    ExpectPair(ShownLimits(limits, "WPD", table, si ? "kPa" : "ft.wg", LimitRounding::RoundTo(4)),
               si ? LimitPair{0, 74.7245f} : LimitPair{0, 25}, "WPD");
    ExpectPair(ShownLimits(limits, "AFR", table, si ? "L/s" : "cfm", LimitRounding::RoundTo(2)), c.airFlow,
               "AFR");
    ExpectPair(EspLimits(limits, table, si ? "Pa" : "in.wg", kEspInWgDecimalsUnitWindows), c.esp, "ESP");
    // The pattern keeps up to four decimals: 0.3 USgpm × 0.0630901964 is 0.018927 L/s, shown as
    // 0.0189.
    ExpectPair(ShownLimits(limits, "WFR", table, si ? "L/s" : "USgpm", LimitRounding::Pattern("##0.00##")),
               c.waterFlow, "WFR");
    ExpectPair(ShownLimits(limits, "EWBT", table, si ? "°C" : "°F"), c.wetBulb, "EWBT");
}

// Each series comes twice, from the same stored rows: KRVE's wet bulb of 59 to 75 °F is 15 to
// 23.888889 °C. The case names become test names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Series, DemoLimitsTest,
    ::testing::Values(
        SeriesCase{"QbraImperial", "QBRA", false, {100, 1600}, {0, 0.25f}, {0.3f, 12}, {50, 80}},
        SeriesCase{"QbraInternational",
                   "QBRA",
                   true,
                   {47.19f, 755.12f},
                   {0, 62},
                   {0.0189f, 0.7571f},
                   {10, 26.666666f}},
        SeriesCase{"QdruImperial", "QDRU", false, {400, 2400}, {0, 0.6f}, {1, 20}, {50, 80}},
        SeriesCase{"QdruInternational",
                   "QDRU",
                   true,
                   {188.78f, 1132.67f},
                   {0, 149},
                   {0.0631f, 1.2618f},
                   {10, 26.666666f}},
        SeriesCase{"ZoltImperial", "ZOLT", false, {400, 2400}, {0, 0.4f}, {1, 20}, {50, 80}},
        SeriesCase{"ZoltInternational",
                   "ZOLT",
                   true,
                   {188.78f, 1132.67f},
                   {0, 100},
                   {0.0631f, 1.2618f},
                   {10, 26.666666f}},
        SeriesCase{"KrveImperial", "KRVE", false, {150, 1500}, {0, 0.2f}, {0.3f, 12}, {59, 75}},
        SeriesCase{"KrveInternational",
                   "KRVE",
                   true,
                   {70.79f, 707.92f},
                   {0, 50},
                   {0.0189f, 0.7571f},
                   {15, 23.888889f}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
