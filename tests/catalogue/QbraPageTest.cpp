// QBRA catalogue pages over the demo databases, saved and read back: every row checked against the coil
// calculations run directly on a coil input built from the page's conditions and the row's record.

#include "catalogue/QbraPage.h"
#include "catalogue/ConditionNumbers.h"
#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/fixtures/DesktopLocaleFiles.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;
using workbook::Sheet;

// Rates table records directly with the engine and compares the figures with the cells of
// generated QBRA pages. The parameterised test reads a row table in its stored order, builds a
// coil input per record, repeats the page's choice of ESP, airflow and circuits, and walks down
// the sheet from row 9 in step with the records. A record that the page leaves out must not
// advance the row, or the later comparisons shift. The remaining tests cover the stops, the
// closing messages, the header cells and writing under other locales. They share one set of demo
// data, loaded on first use.
class RecordingNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// The function-local static loads the databases once per test process. Tests get the same mutable
// object, so a change made to it by one would be seen by those that run after it.
CatalogueData& DemoData() {
    static CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    return data;
}

struct Record {
    std::string model, speed;
    double esp, finHeight, finLength, circuits, airFlow, heatingWetBulb;
    int rows;
};

// The columns are taken by position from a select *, so a change to the column order of the tables
// breaks this reading without a compile error. The values are listed in the order of Record's
// members, which is why field 7, the row count, comes last. There is no order by: the page is
// expected to list its rows in the order the table yields them.
std::vector<Record> Records(const char* table) {
    db::Recordset rows;
    rows.Open(DemoData().product, std::string("select * from ") + table);
    std::vector<Record> records;
    for (; !rows.IsEOF(); rows.MoveNext())
        records.push_back({rows.Field(1).AsText(), rows.Field(2).AsText(), rows.Field(3).AsDouble(),
                           rows.Field(9).AsDouble(), rows.Field(10).AsDouble(), rows.Field(11).AsDouble(),
                           rows.Field(12).AsDouble(), rows.Field(15).AsDouble(),
                           static_cast<int>(rows.Field(7).AsInt())});
    return records;
}

// Brings a temperature from the page's unit to °F, the unit in which the coil inputs are filled
// here; a dry bulb of 24 °C becomes 75.2.
double F(const CatalogueConditions& c, double value) {
    return engine::UnitConvert(DemoData().conversion, value, c.captions.temperature, "°F");
}
// Converts first and rounds afterwards, as a displayed figure is made. The result is narrowed to
// float because the cells are compared with EXPECT_FLOAT_EQ, which allows only a few units in the
// last place.
float Shown(double value, const char* from, const std::string& to, int decimals) {
    return engine::RoundTo(engine::UnitConvert(DemoData().conversion, value, from, to), decimals);
}

// One case: the window's conditions, the row table, and the expected values of a page row worked out from
// the engine: cooling from (conditions, record) and, where the page has them, heating.
struct PageCase {
    const char* name;
    // Changes default conditions in place, so a case names only what differs from the defaults.
    std::function<void(CatalogueConditions&)> set;
    const char* table;
    const char* title;
    // False for a page of a range other than CB: the ESP column is missing, the later columns move
    // one to the left, and only rows rated at 0 Pa are listed.
    bool espColumn;
    // ChangeOver heats with the cooling coil itself at the water flow found for cooling; OneRow
    // heats with a separate coil of one row whose water temperatures are given. The two therefore
    // check different columns.
    enum { None, ChangeOver, OneRow } heating;
};

class QbraPageTest : public testing::TemporaryFolderFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    // The page generated, saved and read back.
    Sheet Generate(const CatalogueConditions& conditions) {
        // std::get throws if the conditions were not readable as numbers, which fails the test
        // here instead of rating a page from nothing.
        const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
        RecordingNotifier notifier;
        PageOutcome page =
            GenerateCatalogueQBRA(conditions, numbers, DemoData(), SELVANE_PROGRAM_DIR, notifier);
        EXPECT_FALSE(page.stop) << page.stop->text;
        EXPECT_TRUE(notifier.messages.empty());
        // Saving and reading back makes the comparisons cover what the file holds, not only the
        // workbook in memory. The sheet is returned by value, so it outlives the workbook read
        // here.
        const auto path = SaveCataloguePage(*page.workbook, Folder(), page.title);
        EXPECT_EQ(path.filename().string(), "Catalogue " + CatalogueReportName(page.title) + ".xlsx");
        workbook::Workbook read = workbook::ReadWorkbook(path);
        return read.ActiveSheet();
    }
};

// An A page cools with 3 rows whatever the record's own row column says; the fourth row of its 3+1
// is the heating coil, built separately in the OneRow branch.
int TableRows(const PageCase& c, const Record& record) {
    return std::string(c.table) == "tblarstd" ? 3 : record.rows;
}

// The coil of a record at the page's conditions, as the page's member tables set it.
engine::CoilInput CoolingInput(const CatalogueConditions& c, const ConditionNumbers& n, const PageCase& pc,
                               const Record& r) {
    const std::string table = pc.table;
    const bool dc = table == "tbl3rDC" || table == "tbl4RDC";
    engine::CoilInput in;
    in.Series = "QBRA";
    // The size is the two characters after the four letters of the series and a blank: "QBRA 02
    // ..." gives "02". It stays text here and is turned into a number only where circuits are
    // chosen.
    in.Size = r.model.substr(5, 2);
    in.Speed = r.speed;
    in.ESP = r.esp;
    in.Rows = TableRows(pc, r);
    in.FinHeight = r.finHeight;
    in.FinLength = r.finLength;
    in.Circuits = r.circuits;
    in.AirFlow = r.airFlow;
    in.MaxWPD = 60;
    // The two 3-row tables take 12, the others 11. The A table counts among the others although
    // its cooling coil also has 3 rows.
    in.FPI = table == "tbl3rstd" || table == "tbl3rDC" ? 12 : 11;
    in.EDB = F(c, n.dryBulb);
    in.EWB = F(c, n.wetBulb);
    in.EWT = F(c, n.enteringWater);
    in.LWT = F(c, n.leavingWater);
    // The difference is taken after both ends are in °F, so the offset of the scale cancels out: 7
    // and 12 °C become 44.6 and 53.6, a rise of 9. Converting the 5 °C difference itself would
    // give 41.
    in.WaterRise = in.LWT - in.EWT;
    in.StandardMotor = !dc;
    in.Design = dc ? "DC" : "Standard";
    in.Range = rt::Trim(c.range);
    in.Coating = FinCoating(c.fin);
    // The filter box counts for range CB alone; the other ranges are rated with Nylon whatever the
    // box says. The range must be trimmed before this comparison. Only Nylon and Aluminum set
    // AccountFilter, so a rail filter leaves it false.
    const std::string filter = in.Range == "CB" ? c.filter : "Nylon";
    in.FilterMedia = filter;
    in.AccountFilter = filter == "Nylon" || filter == "Aluminum";
    return in;
}

// Works out each expected row by the page's rules and compares it under a trace naming the model,
// speed, ESP and sheet row. The cooling result is needed before the heating one, because a
// change-over row takes its water flow from it.
TEST_P(QbraPageTest, RowsAreTheEnginesRatingOfTheirRecords) {
    const PageCase& pc = GetParam();
    CatalogueConditions c;
    pc.set(c);
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    const Sheet sheet = Generate(c);
    const EspValues esp = std::get<EspValues>(PageEspValues(n.esp, c.captions.esp, DemoData().conversion));
    const bool arow = std::string(pc.table) == "tblarstd";
    // The fan of an A page works against 3 cooling rows and 1 heating row, so its look-ups use 4
    // rows while the coil calculation keeps 3. Zero means that the coil's own row count is used.
    const int fanRows = arow ? 4 : 0;

    EXPECT_EQ(sheet.ValueAt("C1").ToText(), pc.title);
    EXPECT_EQ(sheet.ValueAt("C3").ToText(), c.dryBulb + " / " + c.wetBulb + " " + c.captions.temperature);
    EXPECT_EQ(sheet.ValueAt("C4").ToText(), FinText(c.fin));
    EXPECT_EQ(sheet.ValueAt(pc.espColumn ? "K3" : "J3").ToText(),
              c.enteringWater + " / " + c.leavingWater + " " + c.captions.temperature);
    EXPECT_TRUE(sheet.Protection().enabled);

    RecordingNotifier quiet;
    const engine::CoilEnvironment env{DemoData().enthalpy, DemoData().fans, DemoData().factors, quiet};
    // Column D with the ESP column and column C without it; the heating block starts at M or L in
    // the same way.
    const std::uint32_t firstValue = pc.espColumn ? 4 : 3;
    const std::uint32_t heatColumn = pc.espColumn ? 13 : 12;
    std::uint32_t row = 9;
    int failedRows = 0;
    for (const Record& r : Records(pc.table)) {
        engine::CoilInput in = CoolingInput(c, n, pc, r);
        // The middle ESP of the table differs by table: tbl4RDC may list 25 or 30, the others 30.
        // Both stand for the page's second ESP box.
        const std::vector<double> second =
            std::string(pc.table) == "tbl4RDC" ? std::vector<double>{25, 30} : std::vector<double>{30};
        const int lookRows = fanRows ? fanRows : in.Rows;
        // Maps the ESP listed in the record to one of the page's three boxes: 0 to the first, the
        // middle value to the second, 60 to the third. With boxes 0, 20 and 60, a tbl4RDC record
        // at 25 Pa is rated at 20 Pa. Any other listed ESP gives -1, and the record keeps its own
        // ESP and airflow.
        int key = r.esp == 0                                                       ? 0
                  : r.esp == 60                                                    ? 2
                  : std::find(second.begin(), second.end(), r.esp) != second.end() ? 1
                                                                                   : -1;
        // A new ESP needs a new airflow: the one in the record belongs to the ESP listed there.
        // The ESP has to be set first, because the look-up reads it.
        if (key >= 0) {
            in.ESP = esp[key];
            in.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", in.Size, lookRows, in.Speed,
                                            in.StandardMotor, in.ESP, in.Range, env.notifier)
                             .airflow;
        }
        if (arow) {
            const int size = std::stoi(in.Size);
            // The circuits of an A page follow the size, not the record: size 02 gets 2, size 05
            // gets 3 and size 12 gets 6. Sizes outside these groups, such as 09 or 11, keep the
            // record's number.
            in.Circuits = size <= 3                                  ? 2
                          : size <= 6                                ? 3
                          : size <= 8                                ? 4
                          : (size == 10 || size == 12 || size == 14) ? 6
                                                                     : in.Circuits;
        }
        // The test is on the ESP after mapping, so a record listed at 30 Pa is kept if the second
        // box holds 0. The continue skips the row counter as well, since the page has no line for
        // this record.
        if (!pc.espColumn) {
            if (in.ESP != 0)
                continue;
            in.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", in.Size, lookRows, in.Speed,
                                            in.StandardMotor, 0, in.Range, env.notifier)
                             .airflow;
        }
        engine::CoilResult out;
        // The first expected figure is read from the result and not from the input, so the airflow
        // is put there before the calculation.
        out.AirFlow = in.AirFlow;
        bool ok = true;
        engine::CalcCoolingCoil(env, in, out, ok);
        SCOPED_TRACE(r.model + " " + r.speed + " " + std::to_string(r.esp) + " row " + std::to_string(row));
        if (pc.espColumn) {
            // Pascals are already whole and are shown as they are. Other units are converted back
            // from the rounded pascals, not copied from the box: 30 Pa is shown as 0.12 in.wg.
            const double shownEsp = c.captions.esp == "Pa" ? in.ESP : Shown(in.ESP, "Pa", c.captions.esp, 2);
            EXPECT_FLOAT_EQ(static_cast<float>(*sheet.ValueAt(MakeAddress(row, 3)).Number()), shownEsp);
        }
        if (out.Error != engine::kCoilOk) {
            ++failedRows;
            // A failed rating puts a dash in all 8 cooling cells. For a good one only 7 are
            // compared; the eighth, captioned W, has no expected value here.
            for (std::uint32_t k = 0; k < 8; ++k)
                EXPECT_EQ(sheet.ValueAt(MakeAddress(row, firstValue + k)).ToText(), "-");
        } else {
            const float expected[] = {Shown(out.AirFlow, "cfm", c.captions.airFlow, 0),
                                      Shown(out.TotCap, "Btuh", c.captions.duty, 2),
                                      Shown(out.SenCap, "Btuh", c.captions.duty, 2),
                                      Shown(out.AirOut.DB, "°F", c.captions.temperature, 1),
                                      Shown(out.AirOut.WB, "°F", c.captions.temperature, 1),
                                      Shown(out.FlowRate, "USgpm", c.captions.waterFlow, 3),
                                      Shown(out.WPD, "ft.wg", c.captions.waterDrop, 2)};
            for (std::uint32_t k = 0; k < 7; ++k)
                EXPECT_FLOAT_EQ(static_cast<float>(*sheet.ValueAt(MakeAddress(row, firstValue + k)).Number()),
                                expected[k]);
        }
        if (pc.heating == PageCase::ChangeOver) {
            engine::CoilInput h = CoolingInput(c, n, pc, r);
            h.EDB = F(c, n.hotDryBulb);
            // Wet bulb cannot be above dry bulb. With 18 °C for cooling and 20 °C for heating the
            // 18 stays; a heating dry bulb of 16 °C would bring it down to 16.
            h.EWB = std::min(h.EWB, h.EDB); // the chilled water's, at most the heating dry bulb
            h.EWT = F(c, n.hotEnteringWater);
            h.StandardMotor = true;
            h.Design = "Standard";
            // Zero replaces the chilled-water rise taken over from CoolingInput. In change-over
            // heating the flow is given and the leaving water is the result.
            h.WaterRise = 0;
            if (key >= 0) {
                h.ESP = esp[key];
                h.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", h.Size, h.Rows, h.Speed, true, h.ESP,
                                               h.Range, env.notifier)
                                .airflow;
            }
            if (!pc.espColumn)
                h.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", h.Size, h.Rows, h.Speed, true, 0,
                                               h.Range, env.notifier)
                                .airflow;
            // Without a cooling rating there is no water flow to heat with, so the four heating
            // cells are dashes too.
            if (out.Error != engine::kCoilOk) {
                for (std::uint32_t k = 0; k < 4; ++k)
                    EXPECT_EQ(sheet.ValueAt(MakeAddress(row, heatColumn + k)).ToText(), "-");
            } else {
                // Heating uses the cooling flow as the page shows it, rounded to 3 decimals and
                // converted back. A flow of 0.1234 L/s therefore heats as 0.123; using the
                // unrounded flow could move the last digit of the duty or the leaving water.
                const float shownFlow = Shown(out.FlowRate, "USgpm", c.captions.waterFlow, 3);
                h.FlowRate =
                    engine::UnitConvert(DemoData().conversion, shownFlow, c.captions.waterFlow, "USgpm");
                engine::CoilResult ho;
                bool hok = true;
                engine::CalcHeatingCoil(env, h, ho, hok);
                ASSERT_EQ(ho.Error, engine::kCoilOk);
                EXPECT_FLOAT_EQ(static_cast<float>(*sheet.ValueAt(MakeAddress(row, heatColumn)).Number()),
                                Shown(ho.TotCap, "Btuh", c.captions.duty, 2));
                EXPECT_FLOAT_EQ(static_cast<float>(*sheet.ValueAt(MakeAddress(row, heatColumn + 2)).Number()),
                                Shown(ho.LWT, "°F", c.captions.temperature, 1));
            }
        }
        if (pc.heating == PageCase::OneRow) {
            // This branch does not look at the cooling result: the heating coil has its own water,
            // so its cells are checked even where the cooling ones are dashes.
            engine::CoilInput h = CoolingInput(c, n, pc, r);
            h.Rows = 1;
            h.FPI = 11;
            const int size = std::stoi(h.Size);
            h.Circuits = size == 10 || size == 12 || size == 14 ? 2 : 1;
            h.EDB = F(c, n.hotDryBulb);
            // The record's heating wet bulb is used as it stands, without F(), and is capped at
            // the entering dry bulb.
            h.EWB = std::min(r.heatingWetBulb, h.EDB);
            h.EWT = F(c, n.hotEnteringWater);
            h.LWT = F(c, n.hotLeavingWater);
            // Hot water cools down, so the difference is entering minus leaving: 50 and 40 °C are
            // 122 and 104 °F, which makes 18. With both ends given, the flow is the result, and
            // that is the column compared below.
            h.WaterRise = h.EWT - h.LWT;
            h.Range = "CB";
            if (key >= 0) {
                h.ESP = esp[key];
                // Always 4 rows and range CB, because the fan works against the whole 3+1 coil
                // although h.Rows is 1.
                h.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", h.Size, 4, h.Speed, true, h.ESP, "CB",
                                               env.notifier)
                                .airflow;
            }
            if (!pc.espColumn)
                h.AirFlow = engine::GetFanData(DemoData().fans, "QBRA", h.Size, 4, h.Speed, true, 0, "CB",
                                               env.notifier)
                                .airflow;
            engine::CoilResult ho;
            bool hok = true;
            engine::CalcHeatingCoil(env, h, ho, hok);
            ASSERT_EQ(ho.Error, engine::kCoilOk);
            EXPECT_FLOAT_EQ(static_cast<float>(*sheet.ValueAt(MakeAddress(row, heatColumn + 2)).Number()),
                            Shown(ho.FlowRate, "USgpm", c.captions.waterFlow, 3));
        }
        ++row;
    }
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(row, 1)).IsEmpty()) << "no row beyond the table's";
    // Water warming only from 7 to 9 °C must make some ratings fail; otherwise the checks for
    // dashes would pass without having run.
    if (std::string(pc.name) == "ChilledWater7To9") {
        EXPECT_GT(failedRows, 0);
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Pages, QbraPageTest,
    ::testing::Values(
        PageCase{"Standard3Rail", [](CatalogueConditions&) {}, "tbl3rstd",
                 "QBRA | Standard | CB | 3 Rows | 2 Pipe", true, PageCase::None},
        PageCase{"Standard4NylonChangeOver",
                 [](CatalogueConditions& c) {
                     c.rows = "4";
                     c.filter = "Nylon";
                     c.changeOver = true;
                 },
                 "tbl4rstd", "QBRA | Standard | CB | 4 Rows | 2 Pipe", true, PageCase::ChangeOver},
        PageCase{"ARowWideRail",
                 [](CatalogueConditions& c) {
                     c.rows = "A";
                     c.filter = "27mm Rail";
                     // Needed for a page with A rows: without a hot leaving water temperature the
                     // generator stops before writing.
                     c.hotLeavingWater = "40";
                     c.fin = FinType::BlueFin;
                 },
                 "tblarstd", "QBRA | Standard | CB | A (3+1) Rows | 4 Pipe", true, PageCase::OneRow},
        PageCase{"DistrictCooling4At20Pa",
                 [](CatalogueConditions& c) {
                     c.type = "District Cooling";
                     c.rows = "4";
                     // The 20 replaces the middle ESP of the table, so the airflow of those rows
                     // has to come from the fan look-up and not from the record.
                     c.esp = {"0", "20", "60"};
                     c.filter = "Aluminum";
                 },
                 "tbl4RDC", "QBRA | District Cooling | CB | 4 Rows | 2 Pipe", true, PageCase::None},
        PageCase{"RangeCEChangeOver",
                 [](CatalogueConditions& c) {
                     c.range = "CE";
                     c.filter = "Nylon";
                     c.changeOver = true;
                 },
                 "tbl3rstd", "QBRA | Standard | CE | 3 Rows | 2 Pipe", false, PageCase::ChangeOver},
        PageCase{"Imperial",
                 [](CatalogueConditions& c) {
                     c.captions = {"°F", "cfm", "Btuh", "USgpm", "ft.wg", "in.wg"};
                     c.dryBulb = "80";
                     c.wetBulb = "67";
                     c.enteringWater = "45";
                     c.leavingWater = "55";
                     // The boxes are in inches here; they are turned into whole pascals for rating
                     // and back into inches for display.
                     c.esp = {"0", "0.12", "0.24"};
                     c.fin = FinType::CopperFin;
                 },
                 "tbl3rstd", "QBRA | Standard | CB | 3 Rows | 2 Pipe", true, PageCase::None},
        PageCase{"ChilledWater7To9",
                 [](CatalogueConditions& c) {
                     c.leavingWater = "9";
                     c.changeOver = true;
                 },
                 "tbl3rstd", "QBRA | Standard | CB | 3 Rows | 2 Pipe", true, PageCase::ChangeOver}),
    [](const auto& info) { return std::string(info.param.name); });

class QbraPageFiles : public testing::TemporaryFolderFixture {};

// On a German or Turkish desktop a page, its change-over heating too, is rated and written as under C: its
// figures, widths, heights and margins with the point.
TEST_F(QbraPageFiles, WrittenAsUnderCOnADecimalCommaDesktop) {
    CatalogueConditions c;
    c.changeOver = true;
    // Read once, before either desktop is tried, so the test covers rating and writing and not the
    // reading of the boxes.
    const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    for (const char* desktop : {selvane::testing::kGermanDesktop, selvane::testing::kTurkishDesktop}) {
        selvane::testing::ExpectWrittenAsUnderC(desktop, [&] {
            RecordingNotifier notifier;
            const PageOutcome page =
                GenerateCatalogueQBRA(c, numbers, DemoData(), SELVANE_PROGRAM_DIR, notifier);
            return SaveCataloguePage(*page.workbook, Folder(), page.title);
        });
    }
}

TEST(QbraPage, RowsAWithoutLeavingWaterStopsBeforeThePageAndUnticksTheChangeOverBox) {
    // The hot leaving water stays at its default. ReadConditionNumbers accepts that, so the stop
    // comes from the page generator.
    CatalogueConditions c;
    c.rows = "A";
    c.changeOver = true;
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier notifier;
    const PageOutcome page = GenerateCatalogueQBRA(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    EXPECT_FALSE(page.workbook);
    ASSERT_TRUE(page.stop);
    EXPECT_EQ(page.stop->text, "Please enter Leaving Water Temp. to continue");
    EXPECT_EQ(page.stop->icon, selection::NoticeIcon::Information);
    EXPECT_TRUE(page.untickChangeOver);
}

TEST(QbraPage, AChoiceWithoutRowsWritesNoPage) {
    CatalogueConditions c;
    c.type = "District Cooling";
    c.rows = "A";
    // Filled in so that the stop for a missing leaving water temperature cannot come before the
    // one tested here.
    c.hotLeavingWater = "40";
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier notifier;
    const PageOutcome page = GenerateCatalogueQBRA(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    EXPECT_FALSE(page.workbook);
    ASSERT_TRUE(page.stop);
    EXPECT_EQ(
        page.stop->text,
        "There are no QBRA catalogue rows for the type District Cooling with A rows: no page was written.");
}

// A page of a range other than CB lists the rows rated at an ESP of 0 Pa: with none of its ESPs at 0 it
// holds none, and its closing message says so and why.
TEST(QbraPage, PageOfAnotherRangeWithoutAnEspOfZeroSaysItHoldsNoRows) {
    CatalogueConditions c;
    c.range = "CE";
    c.esp = {"20", "30", "60"};
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier notifier;
    const PageOutcome page = GenerateCatalogueQBRA(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    ASSERT_TRUE(page.workbook);
    EXPECT_TRUE(page.workbook->ActiveSheet().ValueAt("A9").IsEmpty());
    EXPECT_EQ(page.closing.text,
              "The catalogue page was written, but it holds no rows: a page of range CE lists only the rows "
              "rated at an ESP of 0 Pa, and none of its ESPs (20, 30 and 60 Pa) is 0. Please enter 0 as one "
              "of the ESPs.");
    EXPECT_EQ(page.closing.icon, selection::NoticeIcon::Information);

    c.esp = {"20", "0", "60"}; // the rows of the table's 30 Pa are rated at 0 Pa
    const auto rated = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    const PageOutcome listed = GenerateCatalogueQBRA(c, rated, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    EXPECT_FALSE(listed.workbook->ActiveSheet().ValueAt("A9").IsEmpty());
    // The text is compared exactly, including the blank at its end.
    EXPECT_EQ(listed.closing.text, "Catalogue Page created successfully ");
}

TEST(QbraPage, HeaderCellsOfAChangeOverPage) {
    CatalogueConditions c;
    c.changeOver = true;
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier notifier;
    PageOutcome page = GenerateCatalogueQBRA(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    const Sheet& sheet = page.workbook->ActiveSheet();
    // Row 8 holds the units and row 9 is the first data row. K4 is the water's temperature
    // difference, 12 less 7.
    const std::pair<const char*, const char*> cells[] = {{"C1", "QBRA | Standard | CB | 3 Rows | 2 Pipe"},
                                                         {"C3", "24 / 18 °C"},
                                                         {"C4", "Aluminum / None"},
                                                         {"K3", "7 / 12 °C"},
                                                         {"K4", "5 °C"},
                                                         {"C8", "Pa"},
                                                         {"D8", "L/s"},
                                                         {"E8", "kW"},
                                                         {"F8", "kW"},
                                                         {"G8", "°C"},
                                                         {"H8", "°C"},
                                                         {"I8", "L/s"},
                                                         {"J8", "kPa"},
                                                         {"K8", "W"},
                                                         {"E3", "20 °C"},
                                                         {"P3", "50 °C"},
                                                         {"O6", "LWT"},
                                                         {"M8", "kW"},
                                                         {"N8", "°C"},
                                                         {"O8", "°C"},
                                                         {"P8", "kPa"},
                                                         {"A9", "QBRA 02 ST CB 3 X G1 A5 L"},
                                                         {"B9", "High"}};
    for (const auto& [cell, text] : cells)
        EXPECT_EQ(sheet.ValueAt(cell).ToText(), text) << cell;
    // On a change-over page the third heating column is a leaving temperature with one decimal; on
    // a 4-pipe page it is a flow with three. The format is read well below the header to show that
    // it reaches the data rows.
    EXPECT_EQ(sheet.FormatAt(workbook::ParseAddress("O20")).numberFormat, "0.0");
    EXPECT_EQ(sheet.FormatAt(workbook::ParseAddress("K20")).numberFormat, "0.0");
    EXPECT_EQ(page.espValues, kDefaultEspValues);
}

TEST(QbraPage, WithoutTheEspColumnTheHeatingCaptionsStandWhereTheValuesDo) {
    CatalogueConditions c;
    c.range = "CE";
    c.rows = "A";
    c.hotLeavingWater = "40";
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier notifier;
    PageOutcome page = GenerateCatalogueQBRA(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
    const Sheet& sheet = page.workbook->ActiveSheet();
    // Compared with the change-over page above, the water cells move from K to J and the heating
    // cells from P to O. O4 is the hot water's difference, 50 less 40.
    const std::pair<const char*, const char*> cells[] = {
        {"C1", "QBRA | Standard | CE | A (3+1) Rows | 4 Pipe"},
        {"J3", "7 / 12 °C"},
        {"J4", "5 °C"},
        {"C8", "L/s"},
        {"J8", "W"},
        {"E3", "20 °C"},
        {"O3", "50 / 40 °C"},
        {"O4", "10 °C"},
        {"N6", "Water Flow"},
        {"L8", "kW"},
        {"M8", "°C"},
        {"N8", "L/s"},
        {"O8", "kPa"},
        {"A9", "QBRA 02 ST CE A X F1 A5 L"},
        {"B9", "High"}};
    for (const auto& [cell, text] : cells)
        EXPECT_EQ(sheet.ValueAt(cell).ToText(), text) << cell;
    // Column K is the gap between the two blocks, which is L on a page with the ESP column.
    EXPECT_TRUE(sheet.ValueAt("K8").IsEmpty());
    EXPECT_EQ(sheet.FormatAt(workbook::ParseAddress("N20")).numberFormat, "0.000");
    EXPECT_EQ(sheet.FormatAt(workbook::ParseAddress("J20")).numberFormat, "0.0");
    // The narrow gap before the heating columns, which are as wide as the others.
    EXPECT_EQ(sheet.ColumnWidth(11), 3);
    EXPECT_EQ(sheet.ColumnWidth(12), 10);
    EXPECT_TRUE(sheet.ValueAt("L9").IsNumber());
    EXPECT_TRUE(sheet.ValueAt("N9").IsNumber());
}

} // namespace
} // namespace selvane::catalogue
