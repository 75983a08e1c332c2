// QDRU and ZOLT catalogue pages over the demo databases, saved and read back: every size row against the
// coil calculations run directly on a coil built from the page's conditions and the size's geometry.

#include "catalogue/QdruZoltPages.h"
#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookReader.h"
#include "selection/rating/CoilGeometry.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include "tests/catalogue/QdruZoltTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;
using workbook::Sheet;

// The coil inputs below are in °F, so a page condition is converted here from the unit named in
// the temperature caption before it goes into a CoilInput.
double F(const CatalogueConditions& c, double value) {
    return engine::UnitConvert(DemoData().conversion, value, c.captions.temperature, "°F");
}
// Turns an engine result into what the cell should hold: first converted from the engine's unit to
// the page's, then rounded. Rounding before converting would give other last digits. The result is
// a float because Cell narrows the sheet's number the same way.
float Shown(double value, const char* from, const std::string& to, int decimals) {
    return engine::RoundTo(engine::UnitConvert(DemoData().conversion, value, from, to), decimals);
}
float Cell(const Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    const auto number = sheet.ValueAt(MakeAddress(row, column)).Number();
    // A cell without a number, such as a "-", is reported with its text. The expectation is not
    // fatal, so the 0 returned below lets the remaining cells of the page be compared too.
    EXPECT_TRUE(number) << "row " << row << " column " << column << ": "
                        << sheet.ValueAt(MakeAddress(row, column)).ToText();
    return number ? static_cast<float>(*number) : 0.0F;
}
// Checks the columns first to first + count - 1: a start of 13 with a count of 4 covers M to P.
void ExpectDashes(const Sheet& sheet, std::uint32_t row, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t k = 0; k < count; ++k)
        EXPECT_EQ(sheet.ValueAt(MakeAddress(row, first + k)).ToText(), "-") << "row " << row;
}

// The match is exact and in lower case. A speed already written as on the page, or an unknown one,
// comes back unchanged, so a wrong word shows up in the comparison.
std::string ShownSpeedOf(const std::string& speed) {
    return speed == "high" ? "High" : speed == "mid" ? "Medium" : speed == "low" ? "Low" : speed;
}

// The air flow the cooling coil is rated at. Listed takes that of the fan data row when there is
// one, Lowered takes it less 2 cfm when it does not exceed the fan curve's, and Curve ignores the
// listed rows.
enum class AirFlow { Listed, Lowered, Curve };
// Selects how columns M to P are checked. ChangeOver and OneRow are worked out in the main loop
// from the size's geometry, the two Zolt kinds afterwards from the row tables, and None expects
// column M to be empty.
enum class Heating { None, ChangeOver, OneRow, ZoltChangeOver, ZoltARows };

struct PageCase {
    // More than a label: a name starting with "Zolt" selects the ZOLT base conditions, and one
    // ending in "Failing" demands at least one failed cooling row. Renaming a case can therefore
    // change what it tests.
    const char* name;
    std::function<void(CatalogueConditions&)> set;
    const char* title;
    // Rows of the cooling coil alone. For the A and B pages the fan look-ups count the heating row
    // as well, so A has 3 here and 4 in fanRows, and B has 4 and 5.
    int coilRows;
    int fanRows; // of the cooling look-ups; the one-row heating coil's too
    AirFlow airFlow;
    Heating heating;
};

// The speeds as given to the fan look-ups. Index v must mean the same speed here and in
// kShownSpeeds, since the main loop uses it for both.
const char* const kLookupSpeeds[] = {"High", "mid", "Low"};
const char* const kShownSpeeds[] = {"High", "Medium", "Low"};

class QdruZoltPageTest : public testing::TemporaryFolderFixture,
                         public ::testing::WithParamInterface<PageCase> {
protected:
    // Makes the page, saves it and returns the sheet read back from the saved file, so the checks
    // see what was written and not what was held in memory.
    Sheet Generate(const CatalogueConditions& conditions, RecordingNotifier& notifier) {
        const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
        PageOutcome page =
            conditions.series == "QDRU"
                ? GenerateCatalogueQDRU(conditions, numbers, DemoData(), SELVANE_PROGRAM_DIR, notifier)
                : GenerateCatalogueZOLT(conditions, numbers, DemoData(), SELVANE_PROGRAM_DIR, notifier);
        // The text after the expectation is evaluated only when the expectation fails, which is
        // when page.stop holds something to read.
        EXPECT_FALSE(page.stop) << page.stop->text;
        EXPECT_EQ(page.espValues, kDefaultEspValues);
        const auto path = SaveCataloguePage(*page.workbook, Folder(), page.title);
        // The sheet is returned by value because the workbook it comes from is a temporary that
        // ends with this statement.
        return workbook::ReadWorkbook(path).ActiveSheet();
    }
};

// The base of the QDRU cases: whatever is not set here keeps the default of CatalogueConditions,
// and a case's set function then changes what it needs. Unchanged, it must give the standard page
// with 3 rows and 2 pipes.
CatalogueConditions Qdru() {
    CatalogueConditions c;
    c.series = "QDRU";
    c.filter = "27mm Rail";
    c.esp = {"20", "50", "100"};
    return c;
}

CatalogueConditions Zolt() {
    CatalogueConditions c;
    c.series = "ZOLT";
    c.filter = "27mm Rail";
    c.esp = {"20", "50", "100"};
    return c;
}

// The coil of a page row as the engine is given it, before its air flow.
engine::CoilInput SizeInput(const CatalogueConditions& c, bool dc, const std::string& size, int rows) {
    const auto geometry = selection::FindCoilGeometry(DemoData().engineering, dc, c.series, size);
    EXPECT_TRUE(geometry) << size;
    engine::CoilInput in;
    in.Series = c.series;
    in.Size = size;
    in.Rows = rows;
    in.FPI = 12;
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    // One and three rows have their own circuits; any other count takes those of four rows.
    in.Circuits = rows == 1   ? geometry->circuits1Row
                  : rows == 3 ? geometry->circuits3Row
                              : geometry->circuits4Row;
    in.MaxWPD = 60;
    in.Range = "CB";
    in.Design = dc ? "DC" : "Standard";
    in.StandardMotor = !dc;
    in.Coating = FinCoating(c.fin);
    in.FilterMedia = c.filter;
    in.AccountFilter = c.filter == "Aluminum";
    return in;
}

// The heating cells M to P of a row as the engine's heating rating `ho` gives them, the third the water flow
// or the leaving water; "-" where the rating failed.
void ExpectHeatingCells(const Sheet& sheet, std::uint32_t row, const CatalogueConditions& c,
                        const engine::CoilResult& ho, bool waterFlow) {
    // A failed rating leaves nothing to compare, so the four cells must all be dashes and the
    // check ends here.
    if (ho.Error != engine::kCoilOk) {
        ExpectDashes(sheet, row, 13, 4);
        return;
    }
    // The third cell is the quantity the rating solves for. A one-row coil is given its leaving
    // water and yields a flow; a change-over coil is given its flow and yields the leaving water.
    const float expected[] = {Shown(ho.TotCap, "Btuh", c.captions.duty, 2),
                              Shown(ho.AirOut.DB, "°F", c.captions.temperature, 1),
                              waterFlow ? Shown(ho.FlowRate, "USgpm", c.captions.waterFlow, 3)
                                        : Shown(ho.LWT, "°F", c.captions.temperature, 1),
                              Shown(ho.WPD, "ft.wg", c.captions.waterDrop, 2)};
    for (std::uint32_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(Cell(sheet, row, 13 + k), expected[k]) << "column " << 13 + k;
}

// The heating of the ZOLT pages over the engineering database's row tables: sheet row r is table row r - 8
// (its unit, speed and ESP are row r's), rated on hot water with the wet bulb of the record's position 15
// (at most the heating dry bulb); the change-over coil at the water flow of the cooling row, the A rows'
// one-row coil with two circuits in the sizes 10, 12 and 14 and one in the others.
void ExpectZoltTableHeating(const Sheet& sheet, const CatalogueConditions& c, const ConditionNumbers& n,
                            const PageCase& pc) {
    const bool aRows = pc.heating == Heating::ZoltARows;
    RecordingNotifier quiet;
    const engine::CoilEnvironment env{DemoData().enthalpy, DemoData().fans, DemoData().factors, quiet};
    db::Recordset rows;
    // With four coil rows the table is tbl4rstd, with three tbl3rstd; the A pages have one table
    // of their own.
    rows.Open(DemoData().engineering,
              aRows ? "select * from tblarstd" : "select * from tbl" + std::to_string(pc.coilRows) + "rstd");
    std::uint32_t row = 9;
    int failedRows = 0;
    for (; !rows.IsEOF(); rows.MoveNext(), ++row) {
        const std::string model = rows.Field(1).AsText();
        const std::string size = rt::Mid(model, 6, 2);
        SCOPED_TRACE(model + " row " + std::to_string(row));
        // Nine records belong to a size, three speeds by three ESPs, so rows 9 to 17 give index 0
        // and row 18 gives 1. This also proves that the table is in the order of the page.
        EXPECT_EQ(size, kPageSizes[(row - 9) / 9]);
        const std::string speed = rows.Field(2).AsText();
        EXPECT_EQ(ShownSpeedOf(speed), sheet.ValueAt(MakeAddress(row, 2)).ToText());
        const double keys[] = {0, 30, 60};
        const double recordEsp = rows.Field(3).AsDouble();
        // The record's ESP only confirms its place in the rotation 0, 30, 60. The rating below
        // uses the page's own ESP at that place: row 11 has 60 in the table but is rated at
        // n.esp[2], which is 100 in the base conditions.
        EXPECT_EQ(recordEsp, keys[(row - 9) % 3]);

        engine::CoilInput h = SizeInput(c, false, size, aRows ? 1 : pc.coilRows);
        // The record's height, length and circuits replace those SizeInput took from the geometry,
        // so this heating is rated on the table's coil.
        h.FinHeight = rows.Field(9).AsDouble();
        h.FinLength = rows.Field(10).AsDouble();
        h.Circuits = !aRows                                         ? rows.Field(11).AsDouble()
                     : size == "10" || size == "12" || size == "14" ? 2
                                                                    : 1;
        h.FPI = aRows || pc.coilRows == 4 ? 11 : 12;
        h.EDB = F(c, n.hotDryBulb);
        // A wet bulb cannot lie above the dry bulb. The record's value is used without conversion,
        // as °F, and is compared with the dry bulb already converted to °F.
        h.EWB = std::min(rows.Field(15).AsDouble(), h.EDB);
        h.EWT = F(c, n.hotEnteringWater);
        // A change-over coil takes the cooling water's leaving temperature and a rise of 0,
        // because its flow is set below. The one-row coil takes the hot leaving water, and its
        // rise is entering less leaving, since heating water cools down.
        h.LWT = F(c, aRows ? n.hotLeavingWater : n.leavingWater);
        h.WaterRise = aRows ? h.EWT - h.LWT : 0;
        h.Speed = speed;
        h.ESP = n.esp[(row - 9) % 3];
        // For the A pages the fan works against 3 + 1 rows, hence the 4, although the coil being
        // rated has one row.
        h.AirFlow = engine::GetFanData(DemoData().fans, "ZOLT", size, aRows ? 4 : pc.coilRows, h.Speed, true,
                                       h.ESP, "CB", quiet)
                        .airflow;
        if (!aRows) {
            const auto coolingFlow = sheet.ValueAt(MakeAddress(row, 9)).Number();
            ASSERT_TRUE(coolingFlow);
            h.FlowRate =
                engine::UnitConvert(DemoData().conversion, *coolingFlow, c.captions.waterFlow, "USgpm");
        }
        engine::CoilResult ho;
        bool ok = true;
        engine::CalcHeatingCoil(env, h, ho, ok);
        if (ho.Error != engine::kCoilOk) {
            // Only the one-circuit coils of the large A-row units fail: their water runs too fast.
            EXPECT_TRUE(aRows && size >= "16" && ho.Error == engine::kCoilWaterPressureDrop) << ho.Error;
            ++failedRows;
        }
        ExpectHeatingCells(sheet, row, c, ho, aRows);
    }
    // Rows start at 9 and the table must hold 7 x 3 x 3 = 63 records, so the count ends at 72.
    EXPECT_EQ(row, 72U);
    EXPECT_LT(failedRows, 63) << "no heating row rated";
}

// Builds the page of one case, then rates the 63 combinations of size, speed and ESP again by
// calling the engine directly, and compares cell by cell. The ZOLT heating follows in a second
// pass, as it depends on the row tables.
TEST_P(QdruZoltPageTest, RowsAreTheEnginesRatingOfEverySizeSpeedAndEsp) {
    const PageCase& pc = GetParam();
    CatalogueConditions c = std::string(pc.name).starts_with("Zolt") ? Zolt() : Qdru();
    pc.set(c);
    const bool dc = c.type == "District Cooling";
    // The numbers must be read after pc.set has run, or the expected ratings would miss the case's
    // changes.
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    RecordingNotifier pageMessages;
    const Sheet sheet = Generate(c, pageMessages);
    EXPECT_EQ(sheet.ValueAt("C1").ToText(), pc.title);
    EXPECT_EQ(sheet.ValueAt("M5").ToText(), pc.heating == Heating::None ? "" : "HEATING") << "template";
    EXPECT_TRUE(sheet.Protection().enabled);

    // The look-ups made by the test report to a notifier of their own, apart from the one given to
    // the page.
    RecordingNotifier quiet;
    const engine::CoilEnvironment env{DemoData().enthalpy, DemoData().fans, DemoData().factors, quiet};
    const double esp[] = {n.esp[0], n.esp[1], n.esp[2]};
    int listedRows = 0, failedRows = 0;
    for (int s = 0; s < 7; ++s) {
        const std::string size = std::string(kPageSizes[s]);
        for (int v = 0; v < 3; ++v) {
            for (int e = 0; e < 3; ++e) {
                // Sizes are nine rows apart and speeds three: s = 2, v = 1, e = 2 gives 9 + 18 + 3
                // + 2 = 32.
                const std::uint32_t row = 9 + 9 * s + 3 * v + e;
                SCOPED_TRACE(size + " " + kShownSpeeds[v] + " " + std::to_string(esp[e]) + " row " +
                             std::to_string(row));
                EXPECT_EQ(sheet.ValueAt(MakeAddress(row, 2)).ToText(), kShownSpeeds[v]);
                EXPECT_EQ(Cell(sheet, row, 3), esp[e]);
                if (pc.heating == Heating::ZoltARows)
                    continue; // the A rows follow the row table, checked below
                engine::CoilInput in = SizeInput(c, dc, size, pc.coilRows);
                in.EDB = F(c, n.dryBulb);
                in.EWB = F(c, n.wetBulb);
                in.EWT = F(c, n.enteringWater);
                in.LWT = F(c, n.leavingWater);
                in.WaterRise = in.LWT - in.EWT;
                in.ESP = esp[e];
                in.Speed = kLookupSpeeds[v];
                std::string speed = in.Speed;
                const double curve = engine::GetFanData(DemoData().fans, c.series, size, pc.fanRows, speed,
                                                        !dc, in.ESP, "CB", quiet)
                                         .airflow;
                // A null result means that the fan data has no row for this combination; the air
                // flow then stays that of the curve. The look-up goes by the coil's rows, not by
                // fanRows.
                const engine::FandataRow* listed = DemoData().fans.FindFandata(
                    c.series, size, kLookupSpeeds[v], pc.coilRows, dc ? "DC" : "STANDARD", in.ESP);
                in.AirFlow = curve;
                if (listed && pc.airFlow == AirFlow::Listed)
                    in.AirFlow = listed->airflowCfm;
                // With 300 cfm listed and 310 on the curve the coil is rated at 298. With 320
                // listed the curve's 310 stays.
                if (listed && pc.airFlow == AirFlow::Lowered && listed->airflowCfm <= curve)
                    in.AirFlow = listed->airflowCfm - 2;
                // Counts the rows where the listed flow made a difference; a listed flow equal to
                // the curve's does not count.
                listedRows += in.AirFlow != curve;
                engine::CoilResult out;
                out.AirFlow = in.AirFlow;
                bool ok = true;
                engine::CalcCoolingCoil(env, in, out, ok);
                if (out.Error != engine::kCoilOk) {
                    ++failedRows;
                    // Eight dashes, D to K: the seven rating values and the fan power after them.
                    ExpectDashes(sheet, row, 4, 8);
                } else {
                    const float expected[] = {Shown(out.AirFlow, "cfm", c.captions.airFlow, 0),
                                              Shown(out.TotCap, "Btuh", c.captions.duty, 2),
                                              Shown(out.SenCap, "Btuh", c.captions.duty, 2),
                                              Shown(out.AirOut.DB, "°F", c.captions.temperature, 1),
                                              Shown(out.AirOut.WB, "°F", c.captions.temperature, 1),
                                              Shown(out.FlowRate, "USgpm", c.captions.waterFlow, 3),
                                              Shown(out.WPD, "ft.wg", c.captions.waterDrop, 2)};
                    for (std::uint32_t k = 0; k < 7; ++k)
                        EXPECT_FLOAT_EQ(Cell(sheet, row, 4 + k), expected[k]) << "column " << 4 + k;
                    std::string powerSpeed = kLookupSpeeds[v];
                    // The power is looked up at the ESP plus the filter's drop, whereas the air
                    // flow above was looked up at the ESP alone. With an ESP of 50 and a drop of
                    // 10 the look-up is at 60. FilterDrop is not set by SizeInput and is read
                    // after the cooling rating has run.
                    EXPECT_FLOAT_EQ(Cell(sheet, row, 11),
                                    engine::RoundTo(engine::GetFanData(DemoData().fans, c.series, size,
                                                                       pc.fanRows, powerSpeed, !dc,
                                                                       in.ESP + in.FilterDrop, "CB", quiet)
                                                        .kW,
                                                    1));
                }
                if (pc.heating != Heating::ChangeOver && pc.heating != Heating::OneRow) {
                    if (pc.heating == Heating::None) {
                        EXPECT_TRUE(sheet.ValueAt(MakeAddress(row, 13)).IsEmpty());
                    }
                    continue;
                }
                const bool oneRow = pc.heating == Heating::OneRow;
                // The model text on the pages with heating: size 08 of the A page with the rail
                // filter reads "QDRU 08 ST CB A X G2 A5 L". The rows part is the page's letter for
                // a one-row coil and the coil's row count for change-over.
                EXPECT_EQ(sheet.ValueAt(MakeAddress(row, 1)).ToText(),
                          c.series + " " + size + " ST CB " +
                              (oneRow ? c.rows : std::to_string(pc.coilRows)) + " X " +
                              (c.filter == "Aluminum" ? "F2" : "G2") + " A5 L");
                engine::CoilInput h = SizeInput(c, false, size, oneRow ? 1 : pc.coilRows);
                h.EDB = F(c, n.hotDryBulb);
                h.EWB = std::min(F(c, n.wetBulb), h.EDB); // the chilled water's, at most the dry bulb
                h.EWT = F(c, n.hotEnteringWater);
                h.LWT = F(c, n.hotLeavingWater);
                h.ESP = esp[e];
                h.Speed = kLookupSpeeds[v];
                std::string heatSpeed = h.Speed;
                h.AirFlow =
                    engine::GetFanData(DemoData().fans, c.series, size, oneRow ? pc.fanRows : pc.coilRows,
                                       heatSpeed, true, h.ESP, "CB", quiet)
                        .airflow;
                if (!oneRow) {
                    // Every heating row of a size runs at the water flow of the size's first cooling row.
                    const auto first = sheet.ValueAt(MakeAddress(9 + 9 * s, 9)).Number();
                    // If that first cooling row failed, its flow cell holds a dash, and all nine
                    // heating rows of the size must show dashes, even where their own cooling row
                    // was rated.
                    if (!first) {
                        ExpectDashes(sheet, row, 13, 4);
                        continue;
                    }
                    h.FlowRate =
                        engine::UnitConvert(DemoData().conversion, *first, c.captions.waterFlow, "USgpm");
                }
                engine::CoilResult ho;
                bool hok = true;
                engine::CalcHeatingCoil(env, h, ho, hok);
                ExpectHeatingCells(sheet, row, c, ho, oneRow);
            }
        }
    }
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(72, 1)).IsEmpty());
    // Guards against a case that passes without using its rule: if no listed flow ever differed
    // from the curve, Listed and Lowered would check the same as Curve.
    if (pc.airFlow != AirFlow::Curve) {
        EXPECT_GT(listedRows, 0) << "no row took the listed air flow: the case shows nothing of the rule";
    }
    if (std::string(pc.name).ends_with("Failing")) {
        EXPECT_GT(failedRows, 0);
    }

    if (pc.heating == Heating::ZoltChangeOver || pc.heating == Heating::ZoltARows)
        ExpectZoltTableHeating(sheet, c, n, pc);
}

// The two numbers after the title are coilRows and fanRows. The aluminum filter expects a lowered
// air flow on the QDRU page but the plain curve on the ZOLT one, and the change-over cases cover
// both three and four rows.
INSTANTIATE_TEST_SUITE_P(
    Pages, QdruZoltPageTest,
    ::testing::Values(
        PageCase{"Standard3Rail", [](CatalogueConditions&) {}, "QDRU | Standard | CB | 3 Rows | 2 Pipe", 3, 3,
                 AirFlow::Listed, Heating::None},
        PageCase{"Standard3Aluminum", [](CatalogueConditions& c) { c.filter = "Aluminum"; },
                 "QDRU | Standard | CB | 3 Rows | 2 Pipe", 3, 3, AirFlow::Lowered, Heating::None},
        PageCase{"DistrictCooling4",
                 [](CatalogueConditions& c) {
                     c.type = "District Cooling";
                     c.rows = "4";
                 },
                 "QDRU | District Cooling | CB | 4 Rows | 2 Pipe", 4, 4, AirFlow::Listed, Heating::None},
        PageCase{"ARows",
                 [](CatalogueConditions& c) {
                     c.rows = "A";
                     c.hotLeavingWater = "40";
                     c.fin = FinType::GoldFin;
                 },
                 "QDRU | Standard | CB | A (3+1) Rows | 4 Pipe", 3, 4, AirFlow::Curve, Heating::OneRow},
        PageCase{"BRows",
                 [](CatalogueConditions& c) {
                     c.rows = "B";
                     c.hotLeavingWater = "40";
                 },
                 "QDRU | Standard | CB | B (4+1) Rows | 4 Pipe", 4, 5, AirFlow::Curve, Heating::OneRow},
        PageCase{"ChangeOver4",
                 [](CatalogueConditions& c) {
                     c.rows = "4";
                     c.changeOver = true;
                     c.hotLeavingWater = "40";
                 },
                 "QDRU | Standard | CB | 4 Rows | 2 Pipe", 4, 4, AirFlow::Listed, Heating::ChangeOver},
        PageCase{"ChangeOverFailing",
                 [](CatalogueConditions& c) {
                     // This leaving water has to make at least one cooling row fail, which the
                     // suffix "Failing" demands, so the dashes are checked as well.
                     c.leavingWater = "9";
                     c.changeOver = true;
                     c.hotLeavingWater = "40";
                 },
                 "QDRU | Standard | CB | 3 Rows | 2 Pipe", 3, 3, AirFlow::Listed, Heating::ChangeOver},
        PageCase{"ZoltStandard4", [](CatalogueConditions& c) { c.rows = "4"; },
                 "ZOLT | Standard | CB | 4 Rows | 2 Pipe", 4, 4, AirFlow::Curve, Heating::None},
        PageCase{"ZoltDistrictCooling3Aluminum",
                 [](CatalogueConditions& c) {
                     c.type = "District Cooling";
                     c.filter = "Aluminum";
                 },
                 "ZOLT | District Cooling | CB | 3 Rows | 2 Pipe", 3, 3, AirFlow::Curve, Heating::None},
        PageCase{"ZoltChangeOver3", [](CatalogueConditions& c) { c.changeOver = true; },
                 "ZOLT | Standard | CB | 3 Rows | 2 Pipe", 3, 3, AirFlow::Curve, Heating::ZoltChangeOver},
        PageCase{"ZoltChangeOver4HeatingAirBelowTheRowsWetBulb",
                 [](CatalogueConditions& c) {
                     c.rows = "4";
                     c.changeOver = true;
                     // Lowers the heating dry bulb, so that the cap on the record's wet bulb in
                     // ExpectZoltTableHeating can take hold.
                     c.hotDryBulb = "10";
                 },
                 "ZOLT | Standard | CB | 4 Rows | 2 Pipe", 4, 4, AirFlow::Curve, Heating::ZoltChangeOver},
        PageCase{"ZoltARows",
                 [](CatalogueConditions& c) {
                     c.rows = "A";
                     c.hotLeavingWater = "40";
                 },
                 "ZOLT | Standard | CB | A (3+1) Rows | 4 Pipe", 3, 4, AirFlow::Curve, Heating::ZoltARows},
        PageCase{"ZoltARowsHeatingAirBelowTheRowsWetBulb",
                 [](CatalogueConditions& c) {
                     c.rows = "A";
                     c.hotDryBulb = "10";
                     c.hotLeavingWater = "40";
                 },
                 "ZOLT | Standard | CB | A (3+1) Rows | 4 Pipe", 3, 4, AirFlow::Curve, Heating::ZoltARows}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::catalogue
