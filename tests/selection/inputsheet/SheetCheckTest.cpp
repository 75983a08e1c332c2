// The check of an input sheet: each checked column against its limits in the project's units, the wet-bulb
// band of the dry bulb at the project's altitude, the quantities put in, the count and the red marks.
#include "selection/inputsheet/SheetCheck.h"

#include "InputSheetFixture.h"
#include "engine/data/EngineeringDatabase.h"
#include "platform/db/Database.h"
#include "selection/inputsheet/RowNotes.h"
#include "selection/inputsheet/SheetLimits.h"
#include "selection/store/UnitStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace selvane::selection {
// A row's reason in a failed comparison.
void PrintTo(const RowReason& r, std::ostream* os) {
    *os << "row " << r.row << ", kind " << static_cast<int>(r.judgement.kind) << ", column "
        << r.judgement.column.value_or(0) << ": " << r.judgement.reason;
}
} // namespace selvane::selection

namespace selvane::selection::testing {
namespace {

using workbook::MakeAddress;

const char* OutcomeName(CellOutcome outcome) {
    switch (outcome) {
    case CellOutcome::Inside:
        return "Inside";
    case CellOutcome::Outside:
        return "Outside";
    case CellOutcome::OutsideNoted:
        return "OutsideNoted";
    case CellOutcome::Unchecked:
        return "Unchecked";
    case CellOutcome::QuantityPutIn:
        return "QuantityPutIn";
    }
    return "?";
}

class SheetCheckFixture : public InputSheetFixture {
protected:
    SheetCheckSetup SetupFor(const engine::DefaultsRecord& defaults) {
        WriteDefaults(defaults);
        return ReadSheetCheckSetup(Folder(), kProject, engine::TextUpToZeroByte(defaults.unit.Temp), "U");
    }

    // Checks the sheet and holds the invariant of every check: a cell is red exactly when it was found
    // outside its limits, got a quantity or is what the walk's reason of its row is about; the reason stands
    // red in R, and a red cell that is not counted has a note of its row in R; the count is the number of
    // cells counted outside and of the reasons of rows without one.
    SheetCheckResult Check(workbook::Sheet& sheet, const SheetCheckSetting& setting) {
        const SheetCheckResult result =
            ValidateInputSheet(sheet, setting, [this](std::uint32_t row) { rowsReported.push_back(row); });
        const auto reasonAbout = [&result](workbook::CellAddress cell) {
            return std::any_of(result.reasons.begin(), result.reasons.end(),
                               [&cell](const RowReason& reason) {
                                   return reason.row == cell.row && reason.judgement.column == cell.column;
                               });
        };
        int outside = 0;
        std::set<std::uint32_t> rowsOutside;
        const auto noted = [&result, &sheet](std::uint32_t row) {
            const std::string columnR = sheet.ValueAt(MakeAddress(row, kReasonColumn)).ToText();
            return std::any_of(result.notes.begin(), result.notes.end(), [&](const RowNote& note) {
                return note.row == row && columnR.find(note.text) != std::string::npos;
            });
        };
        for (const CheckedCell& checked : result.cells) {
            const bool uncounted =
                checked.outcome == CellOutcome::OutsideNoted || checked.outcome == CellOutcome::QuantityPutIn;
            const bool marked =
                checked.outcome == CellOutcome::Outside || uncounted || reasonAbout(checked.cell);
            EXPECT_TRUE(!uncounted || noted(checked.cell.row)) << workbook::FormatAddress(checked.cell);
            if (checked.outcome == CellOutcome::Outside) {
                ++outside;
                rowsOutside.insert(checked.cell.row);
            }
            EXPECT_EQ(sheet.FormatAt(checked.cell).fill == MarkColor(), marked)
                << workbook::FormatAddress(checked.cell) << " " << OutcomeName(checked.outcome);
        }
        for (const RowReason& reason : result.reasons) {
            const auto cell = MakeAddress(reason.row, kReasonColumn);
            EXPECT_EQ(sheet.ValueAt(cell).ToText().rfind(reason.judgement.reason, 0), 0u)
                << sheet.ValueAt(cell).ToText();
            EXPECT_EQ(sheet.FormatAt(cell).fill, MarkColor());
            outside += rowsOutside.count(reason.row) == 0 ? 1 : 0;
        }
        EXPECT_EQ(result.errorCount, outside);
        return result;
    }

    // A QBRA unit of that tag in the project's unit file.
    void HoldUnit(const char* tag) const {
        engine::UnitRecord held;
        held.unitTag = tag;
        held.series = "QBRA";
        engine::AppendUnitRecord(engine::ProjectFiles(Folder() / "projects", kProject), held);
    }

    static void ExpectOutcome(const SheetCheckResult& result, std::uint32_t row, std::uint32_t column,
                              std::optional<CellOutcome> expected) {
        const auto cell = MakeAddress(row, column);
        const std::optional<CellOutcome> found = result.OutcomeOf(cell);
        EXPECT_EQ(found.has_value(), expected.has_value()) << workbook::FormatAddress(cell);
        if (found && expected) {
            EXPECT_STREQ(OutcomeName(*found), OutcomeName(*expected)) << workbook::FormatAddress(cell);
        }
    }

    std::vector<std::uint32_t> rowsReported;
};

// One unit row of an Imperial QBRA project (AFR 100 to 1600 cfm, ESP 0 to 0.25 in.wg, EDBT 60 to 100 °F,
// EWT 35 to 60 °F, LWT 40 to 70 °F) with some cells changed.
struct CellCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, Value>> changes;
    std::vector<std::pair<std::uint32_t, std::optional<CellOutcome>>> expected;
    int errors;
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetCheckCellTest : public SheetCheckFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(SheetCheckCellTest, MarksAndCountsTheRow) {
    const CellCase& c = GetParam();
    const SheetCheckSetup setup = SetupFor(ImperialDefaults());
    ASSERT_TRUE(setup.missing.text.empty());
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, kFirstUnitRow);
    for (const auto& [column, value] : c.changes) {
        sheet.SetValue(MakeAddress(kFirstUnitRow, column), value);
    }
    const SheetCheckResult result = Check(sheet, setup.setting);
    EXPECT_EQ(result.errorCount, c.errors);
    EXPECT_EQ(result.lastRowChecked, kFirstUnitRow);
    for (const auto& [column, outcome] : c.expected) {
        ExpectOutcome(result, kFirstUnitRow, column, outcome);
    }
}

constexpr auto In = CellOutcome::Inside;
constexpr auto Out = CellOutcome::Outside;
constexpr auto Skip = CellOutcome::Unchecked;
constexpr auto PutIn = CellOutcome::QuantityPutIn;

INSTANTIATE_TEST_SUITE_P(
    Columns, SheetCheckCellTest,
    ::testing::Values(
        CellCase{"AllInside",
                 {},
                 {{kAirFlowColumn, In},
                  {kEspColumn, In},
                  {kDryBulbColumn, In},
                  {kWetBulbColumn, In},
                  {kEnteringWaterColumn, In},
                  {kLeavingWaterColumn, In},
                  {kQuantityColumn, std::nullopt},
                  {kTotalDutyColumn, std::nullopt}},
                 0},
        CellCase{"AirFlowAtMinimum", {{kAirFlowColumn, Num(100)}}, {{kAirFlowColumn, In}}, 0},
        CellCase{"AirFlowAtMaximum", {{kAirFlowColumn, Num(1600)}}, {{kAirFlowColumn, In}}, 0},
        CellCase{"AirFlowBelow", {{kAirFlowColumn, Num(99.99)}}, {{kAirFlowColumn, Out}}, 1},
        CellCase{"AirFlowAbove", {{kAirFlowColumn, Num(1600.5)}}, {{kAirFlowColumn, Out}}, 1},
        // A text is compared as the number the walk reads from it; one the walk reads none from is outside.
        CellCase{"AirFlowNumberAsText", {{kAirFlowColumn, Txt("400")}}, {{kAirFlowColumn, In}}, 0},
        CellCase{"AirFlowWithItsUnit", {{kAirFlowColumn, Txt("450 cfm")}}, {{kAirFlowColumn, In}}, 0},
        CellCase{"AirFlowText", {{kAirFlowColumn, Txt("high")}}, {{kAirFlowColumn, Out}}, 1},
        CellCase{"AirFlowEmpty", {{kAirFlowColumn, kEmpty}}, {{kAirFlowColumn, Out}}, 1},
        CellCase{"AirFlowTruthValue", {{kAirFlowColumn, Value::Boolean(true)}}, {{kAirFlowColumn, Out}}, 1},
        CellCase{"AirFlowError", {{kAirFlowColumn, Value::Error("#N/A")}}, {{kAirFlowColumn, Out}}, 1},
        CellCase{"EspEmptyIsZero", {{kEspColumn, kEmpty}}, {{kEspColumn, In}}, 0},
        CellCase{"EspAtMaximum", {{kEspColumn, Num(0.25)}}, {{kEspColumn, In}}, 0},
        CellCase{"EspAbove", {{kEspColumn, Num(0.26)}}, {{kEspColumn, Out}}, 1},
        CellCase{"EspNegative", {{kEspColumn, Num(-0.01)}}, {{kEspColumn, Out}}, 1},
        CellCase{"EspText", {{kEspColumn, Txt("none")}}, {{kEspColumn, Out}}, 1},
        // A dry bulb outside its limits leaves the wet bulb unchecked, whatever it holds.
        CellCase{"DryBulbAboveSkipsWetBulb",
                 {{kDryBulbColumn, Num(100.5)}, {kWetBulbColumn, Txt("wet")}},
                 {{kDryBulbColumn, Out}, {kWetBulbColumn, Skip}},
                 1},
        CellCase{"DryBulbEmptySkipsWetBulb",
                 {{kDryBulbColumn, kEmpty}, {kWetBulbColumn, Num(999)}},
                 {{kDryBulbColumn, Out}, {kWetBulbColumn, Skip}},
                 1},
        CellCase{"DryBulbTextSkipsWetBulb",
                 {{kDryBulbColumn, Txt("F80")}},
                 {{kDryBulbColumn, Out}, {kWetBulbColumn, Skip}},
                 1},
        // 80 °F at sea level: the wet bulb at 40 % and 60 % is about 63.6 °F and 69.6 °F.
        CellCase{"WetBulbBelowBand", {{kWetBulbColumn, Num(62)}}, {{kWetBulbColumn, Out}}, 1},
        CellCase{"WetBulbAboveBand", {{kWetBulbColumn, Num(71)}}, {{kWetBulbColumn, Out}}, 1},
        CellCase{"WetBulbEmpty", {{kWetBulbColumn, kEmpty}}, {{kWetBulbColumn, Out}}, 1},
        CellCase{"WetBulbNumberAsText", {{kWetBulbColumn, Txt("67 ")}}, {{kWetBulbColumn, In}}, 0},
        CellCase{"WetBulbText", {{kWetBulbColumn, Txt("6 7")}}, {{kWetBulbColumn, Out}}, 1},
        CellCase{"WetBulbBandMovesWithDryBulb",
                 {{kDryBulbColumn, Num(60)}},
                 {{kDryBulbColumn, In}, {kWetBulbColumn, Out}},
                 1},
        CellCase{
            "EnteringWaterAtMinimum", {{kEnteringWaterColumn, Num(35)}}, {{kEnteringWaterColumn, In}}, 0},
        // The leaving water above it, as the walk wants it.
        CellCase{"EnteringWaterAtMaximum",
                 {{kEnteringWaterColumn, Num(60)}, {kLeavingWaterColumn, Num(65)}},
                 {{kEnteringWaterColumn, In}},
                 0},
        CellCase{"EnteringWaterBelow", {{kEnteringWaterColumn, Num(34.9)}}, {{kEnteringWaterColumn, Out}}, 1},
        CellCase{"EnteringWaterEmpty", {{kEnteringWaterColumn, kEmpty}}, {{kEnteringWaterColumn, Out}}, 1},
        CellCase{
            "EnteringWaterText", {{kEnteringWaterColumn, Txt("cold")}}, {{kEnteringWaterColumn, Out}}, 1},
        CellCase{"LeavingWaterAtMaximum", {{kLeavingWaterColumn, Num(70)}}, {{kLeavingWaterColumn, In}}, 0},
        CellCase{"LeavingWaterAbove", {{kLeavingWaterColumn, Num(70.1)}}, {{kLeavingWaterColumn, Out}}, 1},
        CellCase{"LeavingWaterEmpty", {{kLeavingWaterColumn, kEmpty}}, {{kLeavingWaterColumn, Out}}, 1},
        CellCase{"ThreeOutside",
                 {{kAirFlowColumn, Num(50)}, {kEspColumn, Num(1)}, {kLeavingWaterColumn, Num(80)}},
                 {{kAirFlowColumn, Out}, {kEspColumn, Out}, {kLeavingWaterColumn, Out}, {kDryBulbColumn, In}},
                 3},
        // Quantities: empty, zero and negative become 1 and are marked without counting; text stays, and the
        // walk refuses a text that is no number and a quantity that is not a whole number.
        CellCase{"QuantityEmpty", {{kQuantityColumn, kEmpty}}, {{kQuantityColumn, PutIn}}, 0},
        CellCase{"QuantityZero", {{kQuantityColumn, Num(0)}}, {{kQuantityColumn, PutIn}}, 0},
        CellCase{"QuantityNegative", {{kQuantityColumn, Num(-1)}}, {{kQuantityColumn, PutIn}}, 0},
        CellCase{"QuantityText", {{kQuantityColumn, Txt("two")}}, {{kQuantityColumn, std::nullopt}}, 1},
        CellCase{"QuantityFraction", {{kQuantityColumn, Num(0.5)}}, {{kQuantityColumn, std::nullopt}}, 1}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(SheetCheckFixture, QuantitiesPutInReadOneAndTextStaysAsTyped) {
    const SheetCheckSetup setup = SetupFor(ImperialDefaults());
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, 7, {{kQuantityColumn, kEmpty}});
    PutImperialRow(sheet, 8, {{kQuantityColumn, Num(-3)}});
    PutImperialRow(sheet, 9, {{kQuantityColumn, Txt("two")}});
    Check(sheet, setup.setting);
    EXPECT_EQ(sheet.ValueAt("O7"), Num(1));
    EXPECT_EQ(sheet.ValueAt("O8"), Num(1));
    EXPECT_EQ(sheet.ValueAt("O9"), Txt("two"));
    EXPECT_EQ(sheet.ValueAt("R7"),
              Txt("The quantity in O7 was empty: the check put 1 into it, as a unit needs a quantity of 1 or "
                  "more."));
    EXPECT_NE(sheet.ValueAt("R8").ToText().find("The quantity in O8 was \"-3\": the check put 1 into it"),
              std::string::npos);
}

TEST_F(SheetCheckFixture, AFormulaCountsByTheResultItHolds) {
    const SheetCheckSetup setup = SetupFor(ImperialDefaults());
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, 7);
    workbook::Cell& airFlow = sheet.At(MakeAddress(7, kAirFlowColumn));
    airFlow.formula = "H7*0"; // would give 0 if it were computed again
    airFlow.value = Num(400);
    const SheetCheckResult result = Check(sheet, setup.setting);
    ExpectOutcome(result, 7, kAirFlowColumn, In);
    EXPECT_EQ(sheet.ValueAt("D7"), Num(400));
}

// The limits in the project's own units: a value typed as the converted limit lies within it, also where the
// limit held in single precision lies a hair below the typed decimal (1600 cfm is 755.12 L/s, held as
// 755.1199951; 2718.42 m³/h, held as 2718.4199219).
struct ConvertedCase {
    const char* name;
    const char* airFlowCaption;
    double atMaximum;
    double aboveMaximum;
    double espAtMaximum; // Pa: 0.25 in.wg rounded to whole pascals
};
void PrintTo(const ConvertedCase& c, std::ostream* os) {
    *os << c.name;
}
class SheetCheckUnitsTest : public SheetCheckFixture, public ::testing::WithParamInterface<ConvertedCase> {};

TEST_P(SheetCheckUnitsTest, ALimitTypedInTheProjectsUnitsIsWithin) {
    const ConvertedCase& c = GetParam();
    const SheetCheckSetup setup = SetupFor(InternationalDefaults("QBRA", c.airFlowCaption));
    workbook::Sheet sheet("Units");
    const RowCells inside{{kEspColumn, Num(c.espAtMaximum)},
                          {kDryBulbColumn, Num(26.7)},
                          {kWetBulbColumn, Num(19.4)},
                          {kEnteringWaterColumn, Num(7)},
                          {kLeavingWaterColumn, Num(12)}};
    PutImperialRow(sheet, 7, inside);
    sheet.SetNumber(MakeAddress(7, kAirFlowColumn), c.atMaximum);
    PutImperialRow(sheet, 8, inside);
    sheet.SetNumber(MakeAddress(8, kAirFlowColumn), c.aboveMaximum);
    sheet.SetNumber(MakeAddress(8, kEspColumn), c.espAtMaximum + 1);
    const SheetCheckResult result = Check(sheet, setup.setting);
    for (const std::uint32_t column : {kAirFlowColumn, kEspColumn, kDryBulbColumn, kWetBulbColumn,
                                       kEnteringWaterColumn, kLeavingWaterColumn}) {
        ExpectOutcome(result, 7, column, In);
    }
    ExpectOutcome(result, 8, kAirFlowColumn, Out);
    ExpectOutcome(result, 8, kEspColumn, Out);
    EXPECT_EQ(result.errorCount, 2);
}

INSTANTIATE_TEST_SUITE_P(International, SheetCheckUnitsTest,
                         ::testing::Values(ConvertedCase{"LitresPerSecond", "L/s", 755.12, 755.13, 62},
                                           ConvertedCase{"CubicMetresPerHour", "m³/h", 2718.42, 2718.43, 62}),
                         [](const ::testing::TestParamInfo<ConvertedCase>& info) {
                             return std::string(info.param.name);
                         });

// The wet-bulb band in °C, worked out in °F and shown back with one decimal, at the project's altitude: its
// limits typed with one decimal lie within, a tenth beyond them does not, and the band at sea level would
// have taken a wet bulb that the project's altitude does not.
TEST_F(SheetCheckFixture, TheWetBulbBandIsTheProjectsInDegreesCelsiusAtItsAltitude) {
    engine::DefaultsRecord defaults = InternationalDefaults();
    defaults.ALT = 2500; // m
    const SheetCheckSetup setup = SetupFor(defaults);
    EXPECT_EQ(setup.setting.altitude, 2500);
    EXPECT_EQ(setup.setting.altitudeCaption, "m");
    const LimitPair band = WetBulbLimits(setup.setting.conversions, 26.7, "°C", 2500, "m");
    const LimitPair seaLevel = WetBulbLimits(setup.setting.conversions, 26.7, "°C", 0, "m");
    ASSERT_LT(band.maximum + 0.1F, seaLevel.maximum);

    workbook::Sheet sheet("Units");
    const double wetBulbs[] = {band.minimum, band.maximum, band.minimum - 0.1, band.maximum + 0.1};
    std::uint32_t row = kFirstUnitRow;
    for (const double wetBulb : wetBulbs) {
        PutImperialRow(sheet, row,
                       {{kTagColumn, Value::Text("WB-" + std::to_string(row))},
                        {kAirFlowColumn, Num(200)},
                        {kEspColumn, Num(0)},
                        {kDryBulbColumn, Num(26.7)},
                        {kWetBulbColumn, Num(wetBulb)},
                        {kEnteringWaterColumn, Num(7)},
                        {kLeavingWaterColumn, Num(12)}});
        ++row;
    }
    const SheetCheckResult result = Check(sheet, setup.setting);
    ExpectOutcome(result, 7, kWetBulbColumn, In);
    ExpectOutcome(result, 8, kWetBulbColumn, In);
    ExpectOutcome(result, 9, kWetBulbColumn, Out);
    ExpectOutcome(result, 10, kWetBulbColumn, Out);
    EXPECT_EQ(result.errorCount, 2);
}

// A series without some of the five codes: those columns go unchecked (the wet bulb with its dry bulb), and
// one message names the series and the codes.
TEST_F(SheetCheckFixture, ACodeMissingForTheSeriesLeavesItsColumnUnchecked) {
    SeriesLimits rows;
    rows.series = "QBRA";
    rows.rows.emplace("AFR", StoredLimits{100, 1600});
    rows.rows.emplace("LWT", StoredLimits{40, 70});
    rows.rows.emplace("ESP", StoredLimits{0, 0.25});
    db::Connection engineering = engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
    SheetCheckSetting setting;
    setting.conversions = engine::LoadConversionTable(engineering);
    const LoadedSheetLimits loaded = LoadValidationLimits(rows, setting.conversions, ImperialDefaults().unit);
    EXPECT_EQ(loaded.missing.text, MissingLimitsNotice("QBRA", {"EDBT", "EWT"}).text);
    EXPECT_NE(loaded.missing.text.find("EDBT, EWT"), std::string::npos);
    setting.limits = loaded.limits;
    setting.temperatureCaption = "°F";
    setting.altitudeCaption = "Ft";

    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, 7,
                   {{kDryBulbColumn, Num(500)},
                    {kWetBulbColumn, Num(-5)},
                    {kEnteringWaterColumn, Num(500)},
                    {kAirFlowColumn, Num(5000)}});
    const SheetCheckResult result = Check(sheet, setting);
    ExpectOutcome(result, 7, kDryBulbColumn, Skip);
    ExpectOutcome(result, 7, kWetBulbColumn, Skip);
    ExpectOutcome(result, 7, kEnteringWaterColumn, Skip);
    ExpectOutcome(result, 7, kAirFlowColumn, Out);
    EXPECT_EQ(result.errorCount, 1);
}

TEST_F(SheetCheckFixture, TheDemoSeriesHaveAllFiveCodes) {
    for (const char* series : {"QBRA", "QDRU", "KRVE"}) {
        EXPECT_TRUE(SetupFor(ImperialDefaults(series)).missing.text.empty()) << series;
        EXPECT_TRUE(SetupFor(InternationalDefaults(series)).missing.text.empty()) << series;
    }
}

// The ESP maximum to three decimals of in.wg (0.6 in.wg of QDRU stays 0.6) and in whole pascals
// (149.45 Pa becomes 149).
TEST_F(SheetCheckFixture, EspLimitsAreRoundedAsTheCheckRoundsThem) {
    const SheetCheckSetup imperial = SetupFor(ImperialDefaults("QDRU"));
    ASSERT_TRUE(imperial.setting.limits.esp.has_value());
    EXPECT_FLOAT_EQ(imperial.setting.limits.esp->maximum, 0.6F);
    const SheetCheckSetup international = SetupFor(InternationalDefaults("QDRU"));
    ASSERT_TRUE(international.setting.limits.esp.has_value());
    EXPECT_FLOAT_EQ(international.setting.limits.esp->maximum, 149);
    EXPECT_FLOAT_EQ(international.setting.limits.airFlow->minimum, 188.78F); // 400 cfm
}

// A row as the walk will judge it, against the defaults of its series; rows that the walk takes as they
// stand get no reason.
struct WalkCase {
    const char* name;
    const char* series;
    CellList changes;
    std::string reason; // "" when the row gets none
    WalkJudgement::Kind kind;
    std::optional<std::uint32_t> column; // the cell the reason is about
    int errors;
    const char* basis = "AFR";     // of the defaults ("" ticks none)
    const char* waterSide = "LWT"; // of the defaults' cooling coil ("" ticks neither)
    const char* note = "";         // the start of the row's note in column R, after its reason ("" for none)
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}
class SheetCheckWalkTest : public SheetCheckFixture, public ::testing::WithParamInterface<WalkCase> {};

// The defaults of a project of the series in Imperial units, on the air-flow basis and the leaving-water
// side, in its first range.
engine::DefaultsRecord WalkDefaults(const char* series) {
    engine::DefaultsRecord d = ImperialDefaults(series);
    d.range = std::string(series) == "KRVE" ? "CC" : "VC";
    d.Basis = "AFR";
    d.CW.totcapopt = "LWT";
    d.CW.wpd = 10;
    return d;
}

TEST_P(SheetCheckWalkTest, GivesTheWalksReason) {
    const WalkCase& c = GetParam();
    engine::DefaultsRecord defaults = WalkDefaults(c.series);
    defaults.Basis = c.basis;
    defaults.CW.totcapopt = c.waterSide;
    const SheetCheckSetup setup = SetupFor(defaults);
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, kFirstUnitRow, {{kRangeColumn, kEmpty}, {kEspColumn, Num(0)}});
    for (const auto& [column, value] : c.changes) {
        sheet.SetValue(MakeAddress(kFirstUnitRow, column), value);
    }
    const SheetCheckResult result = Check(sheet, setup.setting);
    EXPECT_EQ(result.errorCount, c.errors);
    std::string columnR;
    if (c.reason.empty()) {
        EXPECT_TRUE(result.reasons.empty()) << result.reasons.front().judgement.reason;
    } else {
        ASSERT_EQ(result.reasons.size(), 1u);
        EXPECT_EQ(result.reasons[0], (RowReason{kFirstUnitRow, {c.kind, c.reason, c.column}}));
        columnR = c.reason + ". ";
    }
    if (*c.note != '\0') {
        ASSERT_EQ(result.notes.size(), 1u);
        EXPECT_EQ(result.notes[0].text.rfind(c.note, 0), 0u) << result.notes[0].text;
        columnR += result.notes[0].text;
    } else {
        EXPECT_TRUE(result.notes.empty()) << result.notes.front().text;
    }
    const workbook::Cell* written = sheet.Find(MakeAddress(kFirstUnitRow, kReasonColumn));
    EXPECT_EQ(written ? written->value.ToText() : std::string(), c.note[0] == '\0' ? c.reason : columnR);
}

constexpr auto Refused = WalkJudgement::Kind::Refused;
constexpr auto Changed = WalkJudgement::Kind::Changed;
constexpr auto Taken = WalkJudgement::Kind::Taken;

// Column C against the ranges of each series, and the ESP of the range it names.
INSTANTIATE_TEST_SUITE_P(
    RangeCodes, SheetCheckWalkTest,
    ::testing::Values(
        WalkCase{"QbraCb", "QBRA", {{kRangeColumn, Txt("CB")}, {kEspColumn, Num(0.1)}}, "", Taken, {}, 0},
        WalkCase{"QbraCe", "QBRA", {{kRangeColumn, Txt("CE")}}, "", Taken, {}, 0},
        WalkCase{"QbraNone", "QBRA", {}, "", Taken, {}, 0},
        WalkCase{"QbraHw",
                 "QBRA",
                 {{kRangeColumn, Txt("HW")}},
                 "The range code \"HW\" is not a range of the QBRA series (CB, CE, VC, VE).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"QbraZz",
                 "QBRA",
                 {{kRangeColumn, Txt("ZZ")}},
                 "The range code \"ZZ\" is not a range of the QBRA series (CB, CE, VC, VE).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"QbraLowerCase",
                 "QBRA",
                 {{kRangeColumn, Txt("cb")}},
                 "The range code \"cb\" is not a range of the QBRA series (CB, CE, VC, VE).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"QbraBlankBehind",
                 "QBRA",
                 {{kRangeColumn, Txt("VE ")}},
                 "The range code \"VE \" is not a range of the QBRA series (CB, CE, VC, VE).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"QdruCb", "QDRU", {{kRangeColumn, Txt("CB")}, {kEspColumn, Num(0.5)}}, "", Taken, {}, 0},
        WalkCase{"QdruCe",
                 "QDRU",
                 {{kRangeColumn, Txt("CE")}},
                 "The range code \"CE\" is not a range of the QDRU series (CB).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"KrveHw", "KRVE", {{kRangeColumn, Txt("HW")}}, "", Taken, {}, 0},
        WalkCase{"KrveCe",
                 "KRVE",
                 {{kRangeColumn, Txt("CE")}},
                 "The range code \"CE\" is not a range of the KRVE series (CC, HW, FM, CM).",
                 Refused,
                 kRangeColumn,
                 1},
        WalkCase{"KrveCb",
                 "KRVE",
                 {{kRangeColumn, Txt("CB")}},
                 "The range code \"CB\" is not a range of the KRVE series (CC, HW, FM, CM).",
                 Refused,
                 kRangeColumn,
                 1},
        // An ESP within the ESP limits in a range without ESP: searched at 0 after the walk says so.
        WalkCase{"QbraCeWithEsp",
                 "QBRA",
                 {{kRangeColumn, Txt("CE")}, {kEspColumn, Num(0.1)}},
                 "For CE Range ESP is to be 0 in.wg",
                 Changed,
                 kEspColumn,
                 1},
        WalkCase{"QbraDefaultRangeWithEsp",
                 "QBRA",
                 {{kEspColumn, Num(0.1)}},
                 "For VC Range ESP is to be 0 in.wg",
                 Changed,
                 kEspColumn,
                 1},
        WalkCase{"KrveHwWithEsp",
                 "KRVE",
                 {{kRangeColumn, Txt("HW")}, {kEspColumn, Num(0.1)}},
                 "For HW Range ESP is to be 0 in.wg",
                 Changed,
                 kEspColumn,
                 1},
        // Outside the ESP limits of CB: counted once, as the value outside.
        WalkCase{"QbraCbAboveEsp",
                 "QBRA",
                 {{kRangeColumn, Txt("CB")}, {kEspColumn, Num(0.3)}},
                 "External Static Pressure is outside the limits : [ in.wg ]  0 - 0.25",
                 Refused,
                 kEspColumn,
                 1}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The walk's checks of the inputs before a search, on what the row gives.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SheetCheckWalkTest,
    ::testing::Values(WalkCase{"NoTag",
                               "QBRA",
                               {{kTagColumn, Txt("  ")}},
                               "Please provide Unit Tag to proceed",
                               Refused,
                               kTagColumn,
                               1},
                      WalkCase{"WetBulbAsDryBulb",
                               "QBRA",
                               {{kWetBulbColumn, Num(80)}},
                               "Please provide proper Entering Air Tempuratures",
                               Refused,
                               kWetBulbColumn,
                               1}, // the wet bulb is outside its band too: one error
                      WalkCase{"LeavingWaterNotAboveEntering",
                               "QBRA",
                               {{kLeavingWaterColumn, Num(45)}},
                               "Please provide proper Water Tempuratures",
                               Refused,
                               kLeavingWaterColumn,
                               1},
                      WalkCase{"NoAirFlowOnTheAirFlowBasis",
                               "QDRU",
                               {{kAirFlowColumn, kEmpty}},
                               "Please provide Air Flow Rate as your choice is to execute on AFR basis",
                               Refused,
                               kAirFlowColumn,
                               1},
                      WalkCase{"QuantityBeyondAUnitRecord",
                               "KRVE",
                               {{kQuantityColumn, Num(40000)}},
                               "Please enter unit quantity",
                               Refused,
                               kQuantityColumn,
                               1},
                      // Within the wet-bulb band of its dry bulb, below the wet bulbs of the catalogue.
                      WalkCase{
                          "KrveWetBulbBelowTheCatalogue",
                          "KRVE",
                          {{kDryBulbColumn, Num(60)}, {kWetBulbColumn, Num(50)}},
                          "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °F ]  59 - 75",
                          Refused,
                          kWetBulbColumn,
                          1}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The values the selection basis and the water side ask for, on each button; defaults that tick no button
// of a group leave the one the window chose at its set-up: the air-flow basis and the leaving-water side.
INSTANTIATE_TEST_SUITE_P(
    Bases, SheetCheckWalkTest,
    ::testing::Values(
        WalkCase{"NoBasisAirFlowAbove",
                 "QBRA",
                 {{kAirFlowColumn, Num(2000)}},
                 "Air Flow is outside the limits : [ cfm ]  100 - 1600",
                 Refused,
                 kAirFlowColumn,
                 1,
                 ""},
        WalkCase{"NoBasisNoAirFlow",
                 "QBRA",
                 {{kAirFlowColumn, kEmpty}},
                 "Please provide Air Flow Rate as your choice is to execute on AFR basis",
                 Refused,
                 kAirFlowColumn,
                 1,
                 ""},
        // The walk searches a duty without the air flow: one outside its limits stays red with a note,
        // uncounted; a text it reads no number from is refused on every basis.
        WalkCase{"TotalDutyBasisAirFlowAbove",
                 "QBRA",
                 {{kAirFlowColumn, Num(2000)}},
                 "",
                 Taken,
                 {},
                 0,
                 "TC",
                 "LWT",
                 "The air flow in D7, \"2000\", lies outside the limits of the QBRA series (100 - 1600 cfm): "
                 "the rows are selected on their total duty, which the walk searches without the air flow"},
        WalkCase{"SensibleDutyBasisAirFlowBelow",
                 "QBRA",
                 {{kAirFlowColumn, Txt("50 cfm")}},
                 "",
                 Taken,
                 {},
                 0,
                 "SC",
                 "LWT",
                 "The air flow in D7, \"50 cfm\", lies outside the limits of the QBRA series (100 - 1600 "
                 "cfm): the rows are selected on their sensible duty"},
        WalkCase{"TotalDutyBasisAirFlowAboveAndNoTotalDuty",
                 "QBRA",
                 {{kAirFlowColumn, Num(2000)}, {kTotalDutyColumn, kEmpty}},
                 "Please provide Total Duty as your choice is to execute on Total Duty basis",
                 Refused,
                 kTotalDutyColumn,
                 1,
                 "TC",
                 "LWT",
                 "The air flow in D7, \"2000\", lies outside the limits"},
        WalkCase{"TotalDutyBasisAirFlowNoNumber",
                 "QBRA",
                 {{kAirFlowColumn, Txt("high")}},
                 "The air flow in D7, \"high\", is not a number: type it with \".\" as its decimal point and "
                 "no thousands separator, alone or followed by \"cfm\", or leave the cell empty.",
                 Refused,
                 kAirFlowColumn,
                 1,
                 "TC"},
        WalkCase{"TotalDutyBasisNoTotalDuty",
                 "QBRA",
                 {{kTotalDutyColumn, kEmpty}},
                 "Please provide Total Duty as your choice is to execute on Total Duty basis",
                 Refused,
                 kTotalDutyColumn,
                 1,
                 "TC"},
        WalkCase{"SensibleDutyBasisNoSensibleDuty",
                 "QBRA",
                 {{kSensibleDutyColumn, kEmpty}},
                 "Please provide Sensible Duty as your choice is to execute on Sensible Duty basis",
                 Refused,
                 kSensibleDutyColumn,
                 1,
                 "SC"},
        WalkCase{"NoWaterSideLeavingWaterNotAboveEntering",
                 "QBRA",
                 {{kLeavingWaterColumn, Num(45)}},
                 "Please provide proper Water Tempuratures",
                 Refused,
                 kLeavingWaterColumn,
                 1,
                 "AFR",
                 ""},
        WalkCase{"WaterFlowSideNoWaterFlow",
                 "QBRA",
                 {},
                 "Please provide Water Flow Rate as your choice is to execute on WFR basis",
                 Refused,
                 kWaterFlowColumn,
                 1,
                 "AFR",
                 "WFR"}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// A text behind a number that is not its column's unit: the reason names the unit expected, and says what
// is wrong with the text where it is the unit written with the ordinal sign for the degree sign, or the unit
// with more behind it.
INSTANTIATE_TEST_SUITE_P(
    TextsBehindNumbers, SheetCheckWalkTest,
    ::testing::Values(
        WalkCase{"EnteringWaterWithTheOrdinalSign",
                 "QBRA",
                 {{kEnteringWaterColumn, Txt("45 \u00BAF")}},
                 "The entering water temperature in L7, \"45 \u00BAF\", is not a number in °F: "
                 "\"\u00BAF\" behind it is written with the ordinal sign \u00BA, not the degree sign °. "
                 "Type the value in °F, alone or followed by \"°F\", or leave the cell empty.",
                 Refused,
                 kEnteringWaterColumn,
                 1},
        WalkCase{"DryBulbWithAWordBehindItsUnit",
                 "QBRA",
                 {{kDryBulbColumn, Txt("80 °F db")}},
                 "The entering dry bulb in F7, \"80 °F db\", is not a number in °F: \"db\" behind its "
                 "unit is not read. Type the value in °F, alone or followed by \"°F\", or leave the "
                 "cell empty.",
                 Refused,
                 kDryBulbColumn,
                 1},
        WalkCase{
            "AirFlowWithAPointBehindItsUnit",
            "QBRA",
            {{kAirFlowColumn, Txt("400 CFM.")}},
            "The air flow in D7, \"400 CFM.\", is not a number in cfm: \".\" behind its unit is not read. "
            "Type the value in cfm, alone or followed by \"cfm\", or leave the cell empty.",
            Refused,
            kAirFlowColumn,
            1},
        WalkCase{"EnteringWaterInAUnitBeginningWithItsOwn",
                 "QBRA",
                 {{kEnteringWaterColumn, Txt("45 °Fahrenheit")}},
                 "The entering water temperature in L7, \"45 °Fahrenheit\", is not a number in °F: "
                 "\"°Fahrenheit\" behind it is not the project's unit, and no unit is converted. Type the "
                 "value in °F, alone or followed by \"°F\", or leave the cell empty.",
                 Refused,
                 kEnteringWaterColumn,
                 1}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// A row marked "Saved" is passed over by the walk: its limits are checked and a value outside stays red, but
// the walk's rules give it no reason and the value is noted, not counted.
TEST_F(SheetCheckFixture, ASavedRowIsNotJudged) {
    const SheetCheckSetup setup = SetupFor(WalkDefaults("QBRA"));
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, 7,
                   {{kRangeColumn, Txt("ZZ")}, {kSavedColumn, Txt(" Saved")}, {kAirFlowColumn, Num(50)}});
    PutImperialRow(sheet, 8, {{kRangeColumn, Txt("ZZ")}});
    const SheetCheckResult result = Check(sheet, setup.setting);
    ExpectOutcome(result, 7, kAirFlowColumn, CellOutcome::OutsideNoted);
    EXPECT_EQ(sheet.ValueAt("R7"), Txt(SavedRowNote().c_str()));
    ASSERT_EQ(result.reasons.size(), 1u);
    EXPECT_EQ(result.reasons[0].row, 8u);
    EXPECT_EQ(result.errorCount, 1);
}

// The store of a pick refuses a tag the project holds (compared as the unit file keeps it: blanks at its ends
// do not count, letter case does) and a tag or identification the unit file cannot hold.
TEST_F(SheetCheckFixture, RowsTheStoreWillRefuse) {
    HoldUnit("FCU-9");
    const SheetCheckSetup setup = SetupFor(WalkDefaults("QBRA"));
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, 7, {{kTagColumn, Txt(" FCU-9 ")}});
    PutImperialRow(sheet, 8, {{kTagColumn, Txt("fcu-9")}});
    PutImperialRow(sheet, 9, {{kTagColumn, Txt("\u03a9-1")}});
    PutImperialRow(sheet, 10, {{kLocationColumn, Txt("Level \u03a9")}});
    const SheetCheckResult result = Check(sheet, setup.setting);
    ASSERT_EQ(result.reasons.size(), 3u);
    EXPECT_EQ(result.reasons[0], (RowReason{7, {Refused, kDuplicateTagMessage, kTagColumn}}));
    EXPECT_EQ(result.reasons[1].row, 9u);
    EXPECT_EQ(result.reasons[2].row, 10u);
    for (const RowReason& reason : {result.reasons[1], result.reasons[2]}) {
        EXPECT_EQ(reason.judgement.kind, Refused);
        EXPECT_NE(reason.judgement.reason.find("\u03a9"), std::string::npos) << reason.judgement.reason;
        EXPECT_NE(reason.judgement.reason.find("not saved"), std::string::npos) << reason.judgement.reason;
    }
    EXPECT_EQ(result.errorCount, 3);
}

// The unit file as the walk reaches a row holds the units of the rows it stored before: a later row of one
// of their tags, also with a no-break space where a blank counts for nothing, is refused as the project's own
// tags are. A row the walk refuses, or passes over as saved, stores nothing, and its tag stays free.
TEST_F(SheetCheckFixture, TagsStoredByEarlierRowsOfTheWalk) {
    HoldUnit("FCU-9");
    const SheetCheckSetup setup = SetupFor(WalkDefaults("QBRA"));
    workbook::Sheet sheet("Units");
    const std::vector<CellList> rows{
        {{kTagColumn, Txt("A-1")}},
        {{kTagColumn, Txt("A-1 ")}},
        {{kTagColumn, Txt("a-1")}},
        {{kTagColumn, Txt("D-1")}},
        {{kTagColumn, Txt("D-1\u00a0")}},
        {{kTagColumn, Txt("B-1")}, {kRangeColumn, Txt("ZZ")}},
        {{kTagColumn, Txt("B-1")}},
        {{kTagColumn, Txt("FCU-9")}},
        {{kTagColumn, Txt("C-1")}, {kSavedColumn, Txt("Saved")}},
        {{kTagColumn, Txt("C-1")}},
    };
    std::uint32_t row = kFirstUnitRow;
    for (const CellList& cells : rows) {
        PutImperialRow(sheet, row, {{kRangeColumn, kEmpty}, {kEspColumn, Num(0)}});
        for (const auto& [column, value] : cells) {
            sheet.SetValue(MakeAddress(row, column), value);
        }
        ++row;
    }
    const SheetCheckResult result = Check(sheet, setup.setting);
    const WalkJudgement duplicate{Refused, kDuplicateTagMessage, kTagColumn};
    const std::vector<RowReason> expected{
        {8, duplicate},
        {11, duplicate},
        {12,
         {Refused, "The range code \"ZZ\" is not a range of the QBRA series (CB, CE, VC, VE).",
          kRangeColumn}},
        {14, duplicate},
    };
    EXPECT_EQ(result.reasons, expected);
    EXPECT_EQ(result.errorCount, 4);
}

// A check without the walk's setting judges no row.
TEST_F(SheetCheckFixture, WithoutTheWalksSettingNoRowIsJudged) {
    SheetCheckSetup setup = SetupFor(WalkDefaults("QBRA"));
    setup.setting.walk.reset();
    workbook::Sheet sheet("Units");
    PutImperialRow(sheet, kFirstUnitRow, {{kRangeColumn, Txt("ZZ")}});
    const SheetCheckResult result = Check(sheet, setup.setting);
    EXPECT_TRUE(result.reasons.empty());
    EXPECT_EQ(result.errorCount, 0);
}

} // namespace
} // namespace selvane::selection::testing
