// The heating rows of every catalogue page with heating columns, over the demo databases, at heating
// conditions across what the window's limits accept (a heating air below the chilled-water wet bulb and below
// the row tables' 57 °F among them): Generate checks the conditions, writes the page, and every heating row
// shows the heating figures, but the one-circuit coils of the large ZOLT A-row units where their water
// pressure drop is above the largest.

#include "catalogue/Generate.h"
#include "platform/workbook/Sheet.h"

#include "tests/catalogue/QdruZoltTestData.h"

#include <gtest/gtest.h>

#include <string>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;

struct HeatingPage {
    const char* name;
    const char* series;
    const char* rows;
    bool changeOver;
    // The first sheet row whose heating may fail at some conditions: the ZOLT A rows' one-circuit heating
    // coils of the sizes 16 to 20 (rows 45 on) lie above the largest water pressure drop with hot water.
    std::uint32_t mayFailFrom = 0;
};

struct HeatingAir {
    const char* name;
    bool imperial;
    const char* dryBulb; // of the heating air
    const char* enteringWater;
    const char* leavingWater;
};

void PrintTo(const HeatingPage& page, std::ostream* os) {
    *os << page.name;
}
void PrintTo(const HeatingAir& air, std::ostream* os) {
    *os << air.name;
}

class HeatingRowsTest : public ::testing::TestWithParam<std::tuple<HeatingPage, HeatingAir>> {};

TEST_P(HeatingRowsTest, EveryHeatingRowRatesWhereTheLimitsAcceptTheConditions) {
    const auto& [page, air] = GetParam();
    CatalogueConditions c;
    c.series = page.series;
    c.rows = page.rows;
    c.changeOver = page.changeOver;
    c.filter = c.series == "QBRA" ? "8mm Rail" : "27mm Rail";
    if (c.series != "QBRA")
        c.esp = {"20", "50", "100"};
    if (air.imperial) {
        c.captions = {"°F", "cfm", "Btuh", "USgpm", "ft.wg", "in.wg"};
        c.dryBulb = "75";
        c.wetBulb = "64";
        c.enteringWater = "45";
        c.leavingWater = "55";
        c.esp = {"0", "0.12", "0.24"};
        if (c.series != "QBRA")
            c.esp = {"0.08", "0.2", "0.4"};
    }
    c.hotDryBulb = air.dryBulb;
    c.hotEnteringWater = air.enteringWater;
    c.hotLeavingWater = air.leavingWater;

    RecordingNotifier notifier;
    const GenerateOutcome outcome = Generate(c, true, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    for (const CatalogueMessage& message : outcome.messages)
        ADD_FAILURE() << "the limits refuse the case: " << message.text;
    ASSERT_TRUE(outcome.page);
    ASSERT_TRUE(outcome.page->workbook) << outcome.page->stop->text;
    EXPECT_EQ(outcome.page->closing.text, "Catalogue Page created successfully ");
    const workbook::Sheet& sheet = outcome.page->workbook->ActiveSheet();

    std::uint32_t row = 9;
    for (; !sheet.ValueAt(MakeAddress(row, 1)).IsEmpty(); ++row) {
        if (page.mayFailFrom != 0 && row >= page.mayFailFrom)
            continue;
        for (std::uint32_t column = 13; column <= 16; ++column)
            EXPECT_TRUE(sheet.ValueAt(MakeAddress(row, column)).IsNumber())
                << "row " << row << " column " << column << ": "
                << sheet.ValueAt(MakeAddress(row, column)).ToText();
    }
    EXPECT_GT(row, 9U) << "no rows";
}

const HeatingPage kPages[] = {
    {"QbraChangeOver3", "QBRA", "3", true}, {"QbraChangeOver4", "QBRA", "4", true},
    {"QbraARows", "QBRA", "A", false},      {"QdruChangeOver3", "QDRU", "3", true},
    {"QdruChangeOver4", "QDRU", "4", true}, {"QdruARows", "QDRU", "A", false},
    {"QdruBRows", "QDRU", "B", false},      {"ZoltChangeOver3", "ZOLT", "3", true},
    {"ZoltChangeOver4", "ZOLT", "4", true}, {"ZoltARows", "ZOLT", "A", false, 45},
};

const HeatingAir kAirs[] = {
    {"Default", false, "20", "50", "40"},      {"BelowTheChilledWetBulb", false, "17.9", "50", "40"},
    {"Coldest", true, "40", "140", "120"},     {"ColdestInternational", false, "4.5", "60", "50"},
    {"Warmest", true, "80", "140", "120"},     {"HottestWater", true, "60", "200", "180"},
    {"CoolestWater", true, "60", "100", "80"},
};

INSTANTIATE_TEST_SUITE_P(Pages, HeatingRowsTest,
                         ::testing::Combine(::testing::ValuesIn(kPages), ::testing::ValuesIn(kAirs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace selvane::catalogue
