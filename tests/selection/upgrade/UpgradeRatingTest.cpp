// Older projects imported end to end on the demo databases with new prices and performance: the stored
// units against the rating of the project upgrade run on their own, and the sound against the rows of the
// sound table read directly.

#include "engine/records/LegacyUnitRecord.h"
#include "engine/records/UnitRecord.h"
#include "platform/runtime/Rounding.h"
#include "selection/rating/FanCoilRating.h"
#include "selection/upgrade/LegacyUnitConversion.h"
#include "selection/upgrade/ProjectUpgrade.h"
#include "selection/upgrade/UpgradeUnitPerformance.h"
#include "selection/upgrade/UpgradeUnitPrices.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace selvane::selection {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

class NullNotifier : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

// A program folder with copies of the demo databases and a projects folder.
class UpgradeOnDemoData : public testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        fs::create_directory(Projects());
        for (const char* database : {"FCU.dat", "FCU.dta"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / database, Folder() / database);
    }

    fs::path Projects() const { return Folder() / "projects"; }

    void WriteProject(const std::vector<LegacyUnit>& units) const {
        WriteFile(Projects() / "Legacy.prj", HeaderBytes("Legacy"));
        std::string legacy;
        for (const LegacyUnit& unit : units)
            legacy += LegacyUnitBytes(unit);
        WriteFile(Projects() / "Legacy.sel", legacy);
    }

    UpgradeOutcome ImportBothSteps() const { return ImportProject(Folder(), "U", "Legacy", {true, true}); }

    std::vector<engine::UnitRecord> StoredUnits() const {
        const std::string bytes = ReadFile(Projects() / "Legacy.fcu");
        std::vector<engine::UnitRecord> units;
        for (std::size_t offset = 0; offset < bytes.size(); offset += current::kLength)
            units.push_back(engine::DecodeRecord<engine::UnitRecord>(bytes.substr(offset, current::kLength)));
        return units;
    }

    // The unit as the price step and the upgrade's rating give it when run on their own.
    engine::UnitRecord RatedAlone(const LegacyUnit& legacyUnit) const {
        engine::UnitRecord unit =
            ConvertLegacyUnit(engine::DecodeRecord<engine::LegacyUnitRecord>(LegacyUnitBytes(legacyUnit)));
        db::Connection product;
        db::OpenConnection(product, Folder() / "FCU.dat");
        UpgradeUnitPrices(product, unit, "U");
        RatingData data = LoadRatingData(Folder());
        NullNotifier notifier;
        RateFanCoil(data, notifier, unit, StoredConditions(unit), FanCoilWindowOptions::ProjectUpgrade());
        return unit;
    }

    // The price of size 08 in the row of `statement`, read directly, as the unit record's text.
    std::string DirectPrice(const std::string& statement) const {
        db::Connection product;
        db::OpenConnection(product, Folder() / "FCU.dat");
        db::Recordset rows;
        rows.Open(product, statement);
        return rows.IsEOF() ? "no row" : rows.Field("08").AsText();
    }

    // The levels of the sound table without series for size 08 at the ESP, from its rows read directly: the
    // segment 0-30 Pa below 30, 30-60 above, and 10 Pa at a grid point.
    std::array<float, 8> TableSound(const char* speed, double espPa) const {
        db::Connection product;
        db::OpenConnection(product, Folder() / "FCU.dat");
        const auto row = [&](int esp) {
            db::Recordset rows;
            rows.Open(product, "select * from SOUNDPres where size = 8 and Speed = ? and esp = ?",
                      {speed, esp});
            std::array<float, 8> levels{};
            for (int band = 0; band < 8; ++band)
                levels[static_cast<std::size_t>(band)] = static_cast<float>(rows.Field(3 + band).AsDouble());
            return levels;
        };
        const bool onGrid = espPa == 0 || espPa == 30 || espPa == 60;
        const bool low = onGrid || espPa < 30;
        const auto lower = row(low ? 0 : 30);
        const auto upper = row(low ? 30 : 60);
        const double t = onGrid ? 10.0 / 30 : low ? espPa / 30 : (espPa - 30) / 30;
        std::array<float, 8> levels{};
        for (std::size_t band = 0; band < 8; ++band)
            levels[band] = static_cast<float>(lower[band] + (upper[band] - lower[band]) * t);
        return levels;
    }
};

void ExpectSameBlocks(const engine::UnitRecord& stored, const engine::UnitRecord& expected) {
    EXPECT_EQ(stored.CoolHigh, expected.CoolHigh);
    EXPECT_EQ(stored.CoolMedium, expected.CoolMedium);
    EXPECT_EQ(stored.CoolLow, expected.CoolLow);
    EXPECT_EQ(stored.HeatHigh, expected.HeatHigh);
    EXPECT_EQ(stored.HeatMedium, expected.HeatMedium);
    EXPECT_EQ(stored.HeatLow, expected.HeatLow);
    EXPECT_EQ(stored.FanPowerHigh, expected.FanPowerHigh);
    EXPECT_EQ(stored.Fan, expected.Fan);
    EXPECT_EQ(stored.SoundHigh, expected.SoundHigh);
}

// Both steps: the "CB" unit re-priced but not re-rated; each "VE" unit priced and rated as the upgrade's
// rating rates it alone (so the Blue Fin of one leaves no coating on the next), with the sound of the table
// without series at its ESP.
TEST_F(UpgradeOnDemoData, BothStepsEndToEnd) {
    const std::vector<LegacyUnit> units{
        {.tag = "FCU-1", .range = "CB", .espPa = 30, .options = {2, 4}},
        {.tag = "FCU-2", .range = "ve"},
        {.tag = "FCU-3", .range = "VE", .espPa = 15, .specialRequests = {1}},
        {.tag = "FCU-4", .range = "VE", .espPa = 30},
        {.tag = "FCU-5", .range = "VE", .espPa = 45},
    };
    WriteProject(units);
    const UpgradeOutcome outcome = ImportBothSteps();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported");

    const std::vector<engine::UnitRecord> stored = StoredUnits();
    ASSERT_EQ(stored.size(), 5u);
    const auto imported = engine::DecodeRecord<engine::LegacyUnitRecord>(LegacyUnitBytes(units[0]));
    EXPECT_EQ(stored[0].UnitMLP, DirectPrice("select * from Models where series = 'QBRA' and type = 'ST' and "
                                             "range = 'CB' and row = '3' and Hz = 50"));
    const int filters = std::stoi(DirectPrice("select * from opt where series = 'QBRA' and Opt = 'F1'")) +
                        std::stoi(DirectPrice("select * from opt where series = 'QBRA' and Opt = 'F2'"));
    EXPECT_EQ(stored[0].OptMLP, std::to_string(filters));
    EXPECT_EQ(stored[0].CoolHigh, imported.CoolHigh);
    EXPECT_EQ(stored[0].HeatLow, imported.HeatLow);
    EXPECT_EQ(stored[0].SoundHigh, imported.SoundHigh);
    EXPECT_EQ(stored[0].FanMotor, "1 / 1");
    EXPECT_TRUE(stored[1].IsEmpty());

    const double esps[] = {15, 30, 45};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(units[i + 2].tag);
        const engine::UnitRecord& unit = stored[i + 2];
        ExpectSameBlocks(unit, RatedAlone(units[i + 2]));
        EXPECT_EQ(unit.UnitMLP, DirectPrice("select * from Models where series = 'QBRA' and type = 'ST' and "
                                            "range = 'VE' and row = '3' and Hz = 50"));
        EXPECT_GT(unit.CoolHigh.TotCap, unit.CoolLow.TotCap);
        EXPECT_LT(unit.CoolHigh.ldb, 26.7);
        EXPECT_EQ(unit.HeatHigh, imported.HeatHigh) << "no heating pass for a cooling-only unit";
        EXPECT_EQ(unit.FanMotor, "2 / 1") << "FanMotorQBRA of size 08";
        EXPECT_TRUE(unit.Selected.IsTrue());
        const engine::SoundSpectrum* spectra[] = {&unit.SoundHigh, &unit.SoundMedium, &unit.SoundLow};
        const char* speeds[] = {"High", "Medium", "Low"};
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(spectra[s]->levels[0], 0.0F);
            const auto expected = TableSound(speeds[s], esps[i]);
            for (std::size_t band = 0; band < 8; ++band)
                EXPECT_FLOAT_EQ(spectra[s]->levels[band + 1], expected[band])
                    << speeds[s] << " band " << band;
        }
    }
}

// The separate hot-water coil keeps its one row when the unit also allows change-over, so its heating blocks
// are those of the same unit without change-over; a District Cooling unit's hot-water coil is rated too.
TEST_F(UpgradeOnDemoData, HotWaterCoilOfOneRowAlsoWithChangeOver) {
    const LegacyUnit changeOver{.tag = "FCU-H", .coilType = "HC", .changeOver = true};
    const LegacyUnit districtCooling{.tag = "FCU-D", .coilType = "HC", .type = "DC"};
    WriteProject({changeOver, districtCooling});
    const UpgradeOutcome outcome = ImportBothSteps();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported");
    const std::vector<engine::UnitRecord> stored = StoredUnits();
    ASSERT_EQ(stored.size(), 2u);

    LegacyUnit withoutChangeOver = changeOver;
    withoutChangeOver.changeOver = false;
    const engine::UnitRecord oneRow = RatedAlone(withoutChangeOver);
    EXPECT_GT(oneRow.HeatHigh.TotCap, 0);
    EXPECT_EQ(stored[0].HeatHigh, oneRow.HeatHigh);
    EXPECT_EQ(stored[0].HeatMedium, oneRow.HeatMedium);
    EXPECT_EQ(stored[0].HeatLow, oneRow.HeatLow);

    const auto imported = engine::DecodeRecord<engine::LegacyUnitRecord>(LegacyUnitBytes(districtCooling));
    EXPECT_GT(stored[1].HeatHigh.TotCap, 0);
    EXPECT_NE(stored[1].HeatHigh, imported.HeatHigh);
    EXPECT_GT(stored[1].HeatHigh.ldb, 21);
}

// A unit selected on the water-flow basis, cooling or heating, is rated from its leaving water temperatures
// as the same unit on the leaving-water basis: the stored water flow is not an input of the re-rating.
TEST_F(UpgradeOnDemoData, WaterFlowBasisIsRatedFromTheLeavingWater) {
    const auto unitBytes = [](const char* tag, const char* basis) {
        HandRecord bytes(legacy::kLength);
        bytes.Raw(0, LegacyUnitBytes({.tag = tag, .coilType = "HC"}));
        for (std::size_t coil : {legacy::kCW, legacy::kHW})
            bytes.Text(coil + legacy::kTotcapopt, 3, basis).Double(coil + legacy::kWfr, 0.2);
        return bytes.Bytes();
    };
    WriteFile(Projects() / "Legacy.prj", HeaderBytes("Legacy"));
    WriteFile(Projects() / "Legacy.sel", unitBytes("FCU-W1", "WFR") + unitBytes("FCU-W2", "LWT"));
    const UpgradeOutcome outcome = ImportBothSteps();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported");
    const std::vector<engine::UnitRecord> stored = StoredUnits();
    ASSERT_EQ(stored.size(), 2u);
    ExpectSameBlocks(stored[0], stored[1]);
    for (const engine::SpeedPerformance* block : {&stored[0].CoolHigh, &stored[0].HeatHigh}) {
        EXPECT_GT(block->TotCap, 0);
        EXPECT_NE(block->wfr, 0.2);
    }
    EXPECT_EQ(stored[0].CoolHigh.LWT, 12) << "the leaving water the unit was stored with";
}

// A coil calculation that fails stores zeros for its speeds and the closing message names unit, pass and
// speed; the project is imported all the same.
TEST_F(UpgradeOnDemoData, FailedCoilIsZerosAndNamed) {
    WriteProject({{.tag = "FCU-F", .coolingEWB = 30}}); // entering wet bulb above the dry bulb
    const UpgradeOutcome outcome = ImportBothSteps();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    const std::string& text = outcome.message.text;
    EXPECT_EQ(text.rfind("Project : Legacy is successfully imported\n\n", 0), 0u) << text;
    for (const char* speed : {"High", "Medium", "Low"})
        EXPECT_NE(text.find(std::string("Unit FCU-F: Cooling at ") + speed + " speed not rated"),
                  std::string::npos)
            << text;
    const engine::UnitRecord unit = StoredUnits().front();
    EXPECT_EQ(unit.CoolHigh, engine::SpeedPerformance{});
    EXPECT_EQ(unit.CoolMedium, engine::SpeedPerformance{});
    EXPECT_EQ(unit.CoolLow, engine::SpeedPerformance{});
}

// A unit whose ESP is no number, or beyond a single-precision value, does not stop the import: it is stored
// not rated (zeros in its speeds and sound) and the closing message names the unit and the field; the
// units beside it are rated as usual.
TEST_F(UpgradeOnDemoData, UnratableEspIsNamedAndTheOthersRated) {
    const std::vector<LegacyUnit> units{
        {.tag = "FCU-NAN", .espPa = std::numeric_limits<double>::quiet_NaN()},
        {.tag = "FCU-BIG", .espPa = 1e40},
        {.tag = "FCU-OK", .espPa = 30},
    };
    WriteProject(units);
    const UpgradeOutcome outcome = ImportBothSteps();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    const std::string& text = outcome.message.text;
    EXPECT_EQ(text, "Project : Legacy is successfully imported\n\n"
                    "Unit FCU-NAN: ESP (nan) is no value a rating can take; its speeds are not rated\n"
                    "Unit FCU-BIG: ESP (1e+40) is no value a rating can take; its speeds are not rated");
    const std::vector<engine::UnitRecord> stored = StoredUnits();
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(units[i].tag);
        for (const engine::SpeedPerformance* block :
             {&stored[i].CoolHigh, &stored[i].CoolMedium, &stored[i].CoolLow})
            EXPECT_EQ(*block, engine::SpeedPerformance{});
        EXPECT_FALSE(stored[i].IsRatedAsStored());
        EXPECT_TRUE(stored[i].Selected.IsTrue());
    }
    EXPECT_TRUE(std::isnan(stored[0].esp)) << "the ESP is kept as imported";
    EXPECT_EQ(stored[1].esp, 1e40);
    ExpectSameBlocks(stored[2], RatedAlone(units[2]));
    EXPECT_TRUE(stored[2].IsRatedAsStored());
}

// The fan motor text is looked up again, and stays as imported when the table has no row for the size.
TEST_F(UpgradeOnDemoData, FanMotorTextWithoutRowStaysAsImported) {
    db::Connection product;
    db::OpenConnection(product, Folder() / "FCU.dat");
    product.Execute("delete from FanMotorQBRA where model = '08'");
    WriteProject({{.tag = "FCU-M"}});
    ASSERT_TRUE(ImportBothSteps().imported);
    EXPECT_EQ(StoredUnits().front().FanMotor, "1 / 1");
}

// A QDRU unit is priced in region U as its unit windows price it: its CE mark and blue fin from the QDRU
// rows, its copper fin not priced but named in the closing message, which the windows show at their pricing.
TEST_F(UpgradeOnDemoData, QdruCopperFinIsToldAndNotPriced) {
    WriteProject(
        {{.tag = "FCU-Q", .range = "CB", .series = "QDRU", .options = {5}, .specialRequests = {1, 3}}});
    const UpgradeOutcome outcome = ImportProject(Folder(), "U", "Legacy", {true, false});
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported\n\n"
                                    "Unit FCU-Q: Please check the price of copper fin with Marketing");
    const engine::UnitRecord unit = StoredUnits().front();
    EXPECT_EQ(unit.UnitMLP, DirectPrice("select * from Models where series = 'QDRU' and type = 'ST' and "
                                        "range = 'CB' and row = '3' and Hz = 50"));
    EXPECT_EQ(unit.OptMLP, DirectPrice("select * from opt where series = 'QDRU' and Opt = 'CE'"));
    EXPECT_EQ(unit.SQMlp,
              DirectPrice("select * from sqs where series = 'QDRU' and SQ = '3' and Rem = 'Blue'"));
}

} // namespace
} // namespace selvane::selection
