// Reading the window's boxes and checking them against the limits of the series.

#include "catalogue/CatalogueLimits.h"
#include "catalogue/ConditionNumbers.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace selvane::catalogue {
namespace {

using selection::NoticeIcon;

const engine::ConversionTable kConversion = {
    {"°F", "°C", 0}, {"°C", "°F", 0}, {"in.wg", "Pa", 249.08891}, {"Pa", "in.wg", 0.0040146}};

// Limits of a QBRA and a KRVE series in the stored units (°F, in.wg).
class ConditionChecksTest : public testing::SchemaDatabaseFixture<testing::kProductDatabase> {
protected:
    // The base runs first because the rows are written to the database it sets up; the connection
    // is opened last, when the limits are in place.
    void SetUp() override {
        SchemaDatabaseFixture::SetUp();
        // QBRA has no EWBT row, as its wet-bulb band comes from the dry bulb, whereas KRVE has a
        // fixed 59 to 75 °F. ZOLT gets a single code so that a test can look at the missing ones.
        Run("INSERT INTO Limits (series, value, Minimum, Maximum) VALUES "
            "('QBRA','EDBT',60,100),('QBRA','ESP',0,0.25),('QBRA','EWT',35,60),('QBRA','LWT',40,70),"
            "('QBRA','HEDBT',40,80),('QBRA','HEWT',100,200),('QBRA','HLWT',80,190),"
            "('KRVE','EDBT',60,100),('KRVE','EWBT',59,75),('KRVE','EWT',35,60),('KRVE','LWT',40,70),"
            "('KRVE','HEDBT',40,80),('KRVE','HEWT',100,200),('KRVE','HLWT',80,190),('KRVE','ESP',0,0.2),"
            "('ZOLT','EDBT',60,100)");
        product_.Open(ProgramFolder() / "FCU.dat");
    }

    // Follows the order the checks need: read the boxes, load the limits in the units of the
    // captions, then compare. The dry bulb must be read before the limits because the wet-bulb
    // band depends on it. Every box that is read must hold a number or be empty, otherwise
    // std::get throws.
    std::vector<CatalogueMessage> Check(const CatalogueConditions& conditions) {
        const auto read = ReadConditionNumbers(conditions);
        const auto& numbers = std::get<ConditionNumbers>(read);
        const CatalogueLimits limits =
            LoadLimits(product_, kConversion, conditions.series, conditions.captions, numbers.dryBulb);
        return CheckConditions(conditions, numbers, limits);
    }

    db::Connection product_;
};

// Many tests below change one or two boxes and count the messages, which only works while the
// defaults themselves pass.
TEST_F(ConditionChecksTest, DefaultConditionsPass) {
    EXPECT_TRUE(Check(CatalogueConditions{}).empty());
}

TEST_F(ConditionChecksTest, EveryEspOutsideItsLimitsGetsItsMessageInBoxOrder) {
    CatalogueConditions conditions;
    // All three fail, one below 0 and two above 62, and each box gets its own message even though
    // the texts are equal.
    conditions.esp = {"-5", "90", "70"}; // maximum 0.25 in.wg = 62 Pa
    const auto messages = Check(conditions);
    ASSERT_EQ(messages.size(), 3u);
    for (const CatalogueMessage& message : messages) {
        EXPECT_EQ(message.text, "External Static Pressure is out of limits. 0 - 62  Pa");
        EXPECT_EQ(message.title, "Chilled Water");
        EXPECT_EQ(message.icon, NoticeIcon::None);
    }
}

TEST_F(ConditionChecksTest, InInchesOfWaterTheEspMaximumKeepsTwoDecimals) {
    CatalogueConditions conditions;
    // Only the pressure unit changes; temperatures stay in °C. Rounding to a whole number, as for
    // Pa, would turn 0.25 into 0 and refuse 0.1 as well.
    conditions.captions.esp = "in.wg";
    conditions.esp = {"0", "0.1", "0.3"};
    const auto messages = Check(conditions);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "External Static Pressure is out of limits. 0 - 0.25  in.wg");
}

TEST_F(ConditionChecksTest, AValueEqualToALimitPasses) {
    // The boxes sit on the limits themselves: 100 is the largest dry bulb, 35 the smallest
    // entering water, 70 the largest leaving water, and 62 the rounded pressure maximum.
    CatalogueConditions conditions;
    conditions.captions.temperature = "°F";
    conditions.dryBulb = "100";
    // Only a number to let the boxes read; it is replaced below once the band is known.
    conditions.wetBulb = "75";
    conditions.enteringWater = "35";
    conditions.leavingWater = "70";
    conditions.esp = {"0", "62", "62"};
    // The wet-bulb band of 100 °F, one decimal.
    const auto read = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
    const auto limits = LoadLimits(product_, kConversion, "QBRA", conditions.captions, read.dryBulb);
    // The lower end of the band goes back into the box as text, so the check must accept a limit
    // after its trip through text.
    conditions.wetBulb = rt::CStr(limits.wetBulb.minimum);
    EXPECT_TRUE(Check(conditions).empty());
}

TEST_F(ConditionChecksTest, AnEmptyBoxReadsZeroAndFailsAPositiveMinimum) {
    CatalogueConditions conditions;
    // Read as 0 °C, which is below the minimum of 35 °F, or (35 - 32) / 1.8 = 1.666667 °C.
    conditions.enteringWater = "";
    const auto messages = Check(conditions);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Entring Water Temperature is out of limits. 1.666667 - 15.55556  °C");
}

TEST_F(ConditionChecksTest, HotWaterIsCheckedForRowsAOnly) {
    CatalogueConditions conditions;
    conditions.hotEnteringWater = "20";
    conditions.hotLeavingWater = "10";
    // Change-over alone does not bring in the hot-water limits, so both bad values pass until the
    // rows become "A".
    conditions.changeOver = true;
    EXPECT_TRUE(Check(conditions).empty());
    conditions.rows = "A";
    const auto messages = Check(conditions);
    // 20 is below 100 °F = 37.77778 °C and 10 is below 80 °F = 26.66667 °C; the default hot dry
    // bulb passes.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Entring Water Temperature is out of limits. 37.77778 - 93.33334  °C");
    EXPECT_EQ(messages[0].title, "Hot Water");
    EXPECT_EQ(messages[1].text, "Leaving Water Temperature is out of limits. 26.66667 - 87.77778  °C");
}

TEST_F(ConditionChecksTest, KrveWetBulbOutsideItsLimitsEndsTheChecks) {
    CatalogueConditions conditions;
    conditions.series = "KRVE";
    conditions.dryBulb = "10";     // below 15.6 °C
    conditions.wetBulb = "30";     // above 23.9 °C
    conditions.leavingWater = "0"; // would fail, but is not reached
    const auto messages = Check(conditions);
    // A failed dry bulb does not stop the checks but a failed wet bulb does, so the leaving water
    // of 0 adds no third message.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, "Chilled Water");
    EXPECT_EQ(messages[1].text,
              "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °C ]  15 - 23.88889");
    EXPECT_EQ(messages[1].title, "");
}

TEST_F(ConditionChecksTest, ASeriesWithoutSomeCodesChecksWhatItHasAndNamesTheRest) {
    CatalogueConditions conditions;
    conditions.series = "ZOLT";
    // Would fail as 0 if ZOLT had an EWT limit. A code without limits is listed in missingCodes
    // and its check is skipped, so no message follows.
    conditions.enteringWater = "";
    const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
    const CatalogueLimits limits =
        LoadLimits(product_, kConversion, "ZOLT", conditions.captions, numbers.dryBulb);
    EXPECT_EQ(limits.missingCodes, (std::vector<std::string>{"ESP", "EWT", "LWT", "HEDBT", "HEWT", "HLWT"}));
    EXPECT_TRUE(CheckConditions(conditions, numbers, limits).empty());
}

struct BoxCase {
    const char* name;
    // Changes the default conditions for one case. A plain function pointer suffices because the
    // lambdas capture nothing.
    void (*set)(CatalogueConditions&);
    const char* text; // the message, "" when the boxes read
    const char* title;
};

class BoxReadingTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxReadingTest, ABoxThatHoldsNoNumberIsNamed) {
    CatalogueConditions conditions;
    GetParam().set(conditions);
    const auto read = ReadConditionNumbers(conditions);
    // An empty text marks a case whose boxes must read; it ends here, before the checks that need
    // a message.
    if (std::string(GetParam().text).empty()) {
        EXPECT_TRUE(std::holds_alternative<ConditionNumbers>(read));
        return;
    }
    // ASSERT ends the test here if numbers came back, as std::get below would otherwise throw.
    ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(read));
    EXPECT_EQ(std::get<CatalogueMessage>(read).text, GetParam().text);
    EXPECT_EQ(std::get<CatalogueMessage>(read).title, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxReadingTest,
    ::testing::Values(
        BoxCase{"TrailingLetters", [](CatalogueConditions& c) { c.dryBulb = "24a"; },
                "EAT - DB \"24a\" is not a number.", "Chilled Water"},
        BoxCase{"EspText", [](CatalogueConditions& c) { c.esp[1] = "thirty"; },
                "Req. ESP \"thirty\" is not a number.", "Chilled Water"},
        BoxCase{"HotWaterOfARows",
                [](CatalogueConditions& c) {
                    // Rows "A" makes the hot-water boxes count; "5O" ends in the letter O, not a
                    // zero. The same text without these rows goes unread in a case below.
                    c.rows = "A";
                    c.hotEnteringWater = "5O";
                },
                "EWT \"5O\" is not a number.", "Hot Water"},
        // Without heating columns the hot-water boxes are not read.
        BoxCase{"HotWaterUnread", [](CatalogueConditions& c) { c.hotEnteringWater = "5O"; }, "", ""},
        BoxCase{"BlanksAroundANumber", [](CatalogueConditions& c) { c.dryBulb = " 24.5 "; }, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConditionNumbers, AnEmptyBoxReadsZero) {
    CatalogueConditions conditions;
    // Needed for the hot-water boxes to be read at all. Blanks alone then count as empty and give
    // 0, while the untouched entering water keeps its default of 50.
    conditions.rows = "A";
    conditions.hotLeavingWater = "  ";
    const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
    EXPECT_EQ(numbers.hotLeavingWater, 0);
    EXPECT_EQ(numbers.hotEnteringWater, 50);
}

} // namespace
} // namespace selvane::catalogue
