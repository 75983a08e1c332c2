/*
 * Checks how stored unit records become the texts an engineer sees: list rows, price captions,
 * grid cells and the values given to a window's controls. The list test writes encoded records to
 * a real unit file and reads them back through UnitListRows, so the padding of stored texts shows
 * in its cells. The other tests hand a record straight to the formatting functions. Nearly every
 * record begins as the one Unit builds, with only the fields under test changed.
 */
#include "engine/records/ProjectFileAccess.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/store/UnitStore.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

using namespace selvane;
using namespace selvane::selection;

namespace {

// The high and medium airflows differ, 410 and 350.5, so a cell shows which speed block was read.
// Prices are texts, as they can also hold "SQ" or nothing.
engine::UnitRecord Unit(const char* tag) {
    engine::UnitRecord u;
    u.unitTag = tag;
    u.Loc = "Lobby";
    u.series = "QBRA";
    u.range = "CB";
    u.model = "04";
    u.Type = "Std";
    u.CoilType = "CC";
    u.Speed = "High";
    u.CoolHigh.AFR = 410;
    u.CoolMedium.AFR = 350.5;
    u.qty = 2;
    u.UnitMLP = "1200.5";
    u.OptMLP = "100";
    u.SQMlp = "0";
    u.Selected = true;
    return u;
}

class UnitListTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // The rows of a unit file holding `records` and then `tail` (the bytes of a cut-off record).
    std::vector<UnitListRow> RowsOfFile(const std::vector<engine::UnitRecord>& records,
                                        const std::string& tail = "") {
        const engine::ProjectFiles project(Folder(), "Tower");
        std::string bytes;
        for (const engine::UnitRecord& record : records) {
            // Records follow one another with no separator. No project header is written, since
            // listing needs only the unit file.
            bytes += engine::EncodeRecord(record);
        }
        engine::ReplaceFileContents(project.UnitsPath(), bytes + tail);
        return UnitListRows(project);
    }
};

TEST_F(UnitListTest, RowsOfTheUnitsOnly) {
    engine::UnitRecord never;
    // Zero bytes throughout the tag and series stand for a record that was never filled in; it
    // must not be listed.
    never.unitTag = std::string(12, '\0');
    never.series = std::string(5, '\0');
    engine::UnitRecord noSeries = Unit("X");
    // The explicit length of 5 keeps the characters after the zero byte, which would otherwise end
    // the literal. A series that starts with a zero byte drops the record even though "QBRA"
    // follows.
    noSeries.series = std::string("\0QBRA", 5);
    engine::UnitRecord second = Unit("U2");
    second.Speed = "mid";
    second.Type = "DC";
    second.CoilType = "";
    second.Selected = false;
    second.UnitMLP = second.OptMLP = second.SQMlp = "";
    engine::UnitRecord third = Unit("U3");
    third.Speed = "medium";
    third.Type = "";
    const std::vector<UnitListRow> rows = RowsOfFile({Unit("U1"), never, noSeries, second, third});
    // Five records give three rows.
    ASSERT_EQ(rows.size(), 3U);
    // The tag keeps its stored width of 12 characters, and the last cell adds up the three prices:
    // 1200.5 + 100 + 0 = 1300.50.
    const std::array<std::string, 11> first{"1",      "U1          ", "Lobby               ", "QBRA ", "CB",
                                            "04",     "Standard",     "Cooling Only",         "410",   "2",
                                            "1300.50"};
    EXPECT_EQ(rows[0].cells, first);
    EXPECT_TRUE(rows[0].selected);
    // Numbers count listed rows and not records: this unit is fourth in the file and second in the
    // list.
    EXPECT_EQ(rows[1].cells[0], "2");
    EXPECT_EQ(rows[1].cells[6], "District Cool");
    // An empty coil type reads as cooling with heating, while "CC" reads as cooling only.
    EXPECT_EQ(rows[1].cells[7], "Cooling+Heating");
    EXPECT_EQ(rows[1].cells[8], "350.5");
    // Three blank prices count as zero and still give a figure.
    EXPECT_EQ(rows[1].cells[10], "00.00");
    EXPECT_FALSE(rows[1].selected);
    EXPECT_EQ(rows[2].cells[6], "");
    EXPECT_EQ(rows[2].cells[8], ""); // a speed the unit does not name
}

// A total that takes in a price on request reads "SQ" in the unit list and in the M.L.P. caption; the
// stored texts stay as they are.
struct PriceParts {
    const char* name;
    const char* unitPrice;
    const char* options;
    const char* requests;
    const char* listTotal;
    // The same total as in the list but with a thousands separator: 1200.5 + 100 + 33 reads
    // 1333.50 there and 1,333.50 here.
    const char* caption;
};

class TotalListPrice : public ::testing::TestWithParam<PriceParts> {};

TEST_P(TotalListPrice, ReadsSqWhenAnyPartIsOnRequest) {
    const PriceParts& p = GetParam();
    engine::UnitRecord unit = Unit("U1");
    unit.UnitMLP = p.unitPrice;
    unit.OptMLP = p.options;
    unit.SQMlp = p.requests;
    EXPECT_EQ(UnitListRowOf(unit, 1)->cells[10], p.listTotal);
    EXPECT_EQ(UnitPriceCaption(unit), p.caption);
    EXPECT_EQ(unit.UnitMLP, p.unitPrice);
    EXPECT_EQ(unit.SQMlp, p.requests);
}

// "SQ" is tried in each of the three parts on its own, since one is enough to replace the whole
// total.
INSTANTIATE_TEST_SUITE_P(
    Parts, TotalListPrice,
    ::testing::Values(PriceParts{"AllPriced", "1200.5", "100", "33", "1333.50", "1,333.50"},
                      PriceParts{"NothingPriced", "", "", "", "00.00", "00.00"},
                      PriceParts{"ModelOnRequest", "SQ", "33", "0", "SQ", "SQ"},
                      PriceParts{"ModelAndRequestOnRequest", "SQ", "33", "SQ", "SQ", "SQ"},
                      PriceParts{"OptionsOnRequest", "1200.5", "SQ", "0", "SQ", "SQ"},
                      PriceParts{"RequestOnRequest", "1200.5", "100", "SQ", "SQ", "SQ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowUnitPanelTest, RowTwoAndPrices) {
    engine::UnitRecord unit = Unit("U1");
    unit.rows = 3;
    unit.CoolHigh = {410, 57.5, 56.5, 12100.25, 9050, 45, 55.2, 2.41, 8.3};
    const GridRow row = UnitRow(unit);
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[1], "04");
    EXPECT_EQ(row[2], "3");
    EXPECT_EQ(row[3], "410");
    EXPECT_EQ(row[4], "12100.25");
    EXPECT_EQ(row[11], "8.3");
    // This cell holds the model's price alone, not the 1300.50 that includes the options.
    EXPECT_EQ(row[12], "1,200.50");
    EXPECT_EQ(PriceCell("SQ"), "SQ");
    // At least two digits stand before the point, which is also why an empty total reads 00.00.
    EXPECT_EQ(PriceCell("5"), "05.00");
    unit.Speed = "Turbo";
    // An unknown speed leaves the airflow blank, so it cannot be mistaken for a rated zero.
    EXPECT_EQ(UnitRow(unit)[3], "");
}

TEST(ShowUnitPanelTest, AssignmentsPerWindow) {
    engine::UnitRecord unit = Unit("U1");
    unit.series = "KRVE";
    unit.range = "HW";
    unit.ps = "220V/1P/50 Hz.";
    unit.Speed = "mid";
    unit.Change = true;
    const auto single = ShowUnitAssignments(unit, kSingleUnitWindow);
    // Collects every assignment to one control in list order, because a control may be set more
    // than once. Reading the result with at(0) throws when there is none, which fails the test
    // cleanly.
    const auto find = [](const std::vector<PanelAssignment>& list, const char* control) {
        std::vector<PanelAssignment> found;
        for (const PanelAssignment& a : list) {
            if (a.control == control) {
                found.push_back(a);
            }
        }
        return found;
    };
    // The position in the list is checked as well as the content: this control comes first and
    // chkCoilChange last.
    EXPECT_EQ(single.front().control, "txtTol1");
    // The single-unit window selects the power supply by its entry number, here 0, while the
    // multi-unit window receives the text itself.
    EXPECT_EQ(find(single, "cboPS").at(0).kind, PanelAssignment::Kind::Entry);
    EXPECT_EQ(find(single, "cboPS").at(0).entry, 0);
    EXPECT_EQ(find(single, "cboRange").at(0).text, "HW");
    EXPECT_EQ(find(single, "cboSpeed").at(0).text, "Medium");
    unit.Loc = "Lobby";
    // The tag and the identification as typed, not padded: a click and keys add to them.
    for (const auto& shown :
         {ShowUnitAssignments(unit, kSingleUnitWindow), ShowUnitAssignments(unit, kMultiUnitWindow)}) {
        EXPECT_EQ(find(shown, "txtUnitTag").at(0).text, "U1");
        // The last assignment is read because it is the one left showing when the list is applied
        // in order.
        EXPECT_EQ(find(shown, "txtUnitLoc").back().text, "Lobby");
    }
    EXPECT_EQ(single.back().control, "chkCoilChange");
    const auto multi = ShowUnitAssignments(unit, kMultiUnitWindow);
    // The multi-unit window gets no assignment at all for this control, not an empty text.
    EXPECT_TRUE(find(multi, "txtTol1").empty());
    EXPECT_EQ(find(multi, "cboRange").at(0).text, "HW"); // a KRVE unit shows its range in both windows
    EXPECT_EQ(find(multi, "cboPS").at(0).text, "220V/1P/50 Hz.");
    EXPECT_TRUE(find(multi, "chkCoilChange").empty());
}

} // namespace
