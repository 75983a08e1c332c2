// The figures of the project reports over the whole demo data: for every series, a project holding a unit of
// every range, size, coil and row count the demo product tables know, written into each report of the
// series. No cell holds a single-precision figure widened to a double (37.0999984741211 for the 37.1 of a
// table): every figure shows as the decimal it stands for.

#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/PriceSummary.h"
#include "reports/breakup/PriceBreakUp.h"
#include "reports/schedule/ScheduleExport.h"
#include "tests/fixtures/DesktopLocaleFiles.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/WidenedSingles.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

namespace fs = std::filesystem;
using selvane::testing::ReadPackage;
using selvane::testing::WidenedSingles;

using testing::kProject;

// The design conditions and rated figures of a stored unit: decimals as the unit windows store them.
void Rate(engine::UnitRecord& unit, int k) {
    unit.unit = selvane::testing::InternationalCaptions();
    unit.Units = "International";
    unit.AFR = 190 + k;
    unit.esp = 30;
    unit.CW = {};
    unit.CW.EDB = 26.7;
    unit.CW.EWB = 19.4;
    unit.CW.ldb = 13.1;
    unit.CW.lwb = 12.7;
    unit.CW.TotCap = 3.47;
    unit.CW.SenCap = 2.61;
    unit.CW.EWT = 7;
    unit.CW.LWT = 12.3;
    unit.CW.wfr = 0.173;
    unit.CW.wpd = 18.9;
    for (engine::SpeedPerformance* speed : {&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow}) {
        speed->AFR = 195.3;
        speed->TotCap = 3.61;
        speed->SenCap = 2.73;
        speed->ldb = 13.23;
        speed->lwb = 12.61;
        speed->EWT = 7.1;
        speed->LWT = 12.17;
        speed->wfr = 0.172;
        speed->wpd = 18.37;
    }
    unit.Fan.kW = 47.3;
}

class ReportFigures : public testing::DemoReportFolder, public ::testing::WithParamInterface<const char*> {
protected:
    // A unit of every range and size of the series' dimension table, with 3 and 4 rows, cooling only and
    // with a heating coil, every other one with the extended drain pan.
    std::vector<engine::UnitRecord> DemoUnits(const std::string& series) {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        db::Recordset sizes;
        sizes.Open(product, series == "QBRA"   ? "select distinct Range, Size from DimensionQBRA"
                            : series == "QDRU" ? "select distinct 'CB', Size from DimensionQDRU"
                                               : "select distinct range, Size from dimensionKRVE");
        std::vector<engine::UnitRecord> units;
        for (; !sizes.IsEOF(); sizes.MoveNext()) {
            for (const int rows : {3, 4}) {
                for (const char* coil : {"CC", "HC"}) {
                    engine::UnitRecord unit;
                    const int k = static_cast<int>(units.size()) + 1;
                    unit.unitTag = "U" + std::to_string(k);
                    unit.series = series;
                    unit.range = sizes.Field(0).AsText();
                    unit.model = sizes.Field(1).AsText();
                    unit.rows = static_cast<std::int16_t>(rows);
                    unit.CoilType = coil;
                    unit.Type = k % 3 == 0 ? "DC" : "Std";
                    unit.Speed = k % 2 == 0 ? "High" : "Medium";
                    unit.Opt[0] = k % 2 == 0;
                    unit.Loc = "Level " + std::to_string(k % 7);
                    unit.noman = series + "-" + unit.range + unit.model + "-" + std::to_string(k);
                    unit.ps = "220V/1P/50 Hz.";
                    unit.UnitMLP = std::to_string(800 + k) + ".5";
                    unit.OptMLP = "39";
                    unit.SQMlp = "0";
                    unit.qty = static_cast<std::int16_t>(1 + k % 4);
                    unit.Selected = true;
                    Rate(unit, k);
                    units.push_back(unit);
                }
            }
        }
        return units;
    }

    void StoreDemoUnits(const std::string& series) {
        for (const engine::UnitRecord& unit : DemoUnits(series)) {
            engine::AppendUnitRecord(Project(), unit);
        }
        WriteDefaults(series);
    }

    // Every report of the series' project: the order form, the price summary, the price break-up and the
    // schedule sheet of every item of both lists, in two sheets of at most 25 columns.
    std::vector<fs::path> WriteEveryReport(const std::string& series) {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
        bool warned = false;
        std::vector<fs::path> files{
            WriteProjectOrderForm(Folder(), kProject, "U", *OrderSeriesOf(series), 0.85F, warned).file,
            PriceForm(Folder(), kProject).file};
        const BreakUpProject project{Folder(), Project(), kProject, &warned};
        BreakUpReport breakUp = series == "QDRU"   ? PriceBreakUpQDRUME(project)
                                : series == "KRVE" ? PriceBreakUpKRVEME(project)
                                                   : PriceBreakUpME(project);
        files.push_back(SaveBreakUp(breakUp, project));
        ScheduleChoice specified;
        specified.identification = true;
        specified.specified.fill(true);
        for (std::size_t k = 0; k < 8; ++k)
            specified.proposed[k] = true;
        ScheduleChoice proposed;
        proposed.specified[0] = true;
        proposed.proposed.fill(true);
        for (const ScheduleChoice& choice : {specified, proposed}) {
            files.push_back(ExportScheduleSheet(Folder(), kProject, choice).file);
        }
        return files;
    }

    void ExpectNoWidenedSingle(const fs::path& file) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::string> widened = WidenedSingles(ReadPackage(file));
        EXPECT_TRUE(widened.empty()) << widened.size() << " cells, the first " << widened.front();
    }
};

TEST_P(ReportFigures, EveryReportShowsItsFiguresAsTheirDecimals) {
    StoreDemoUnits(GetParam());
    for (const fs::path& file : WriteEveryReport(GetParam())) {
        ExpectNoWidenedSingle(file);
    }
}

// On a German or Turkish desktop, whose C library writes "26,7", every report is written as under C, and
// the templates (the price break-up's widths and margins) are read as under C.
TEST_P(ReportFigures, EveryReportIsWrittenAsUnderCOnADecimalCommaDesktop) {
    StoreDemoUnits(GetParam());
    for (const char* desktop : {selvane::testing::kGermanDesktop, selvane::testing::kTurkishDesktop}) {
        selvane::testing::ExpectWrittenAsUnderC(desktop, [this] { return WriteEveryReport(GetParam()); });
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ReportFigures, ::testing::Values("QBRA", "QDRU", "KRVE"),
                         [](const auto& info) { return std::string(info.param); });

// The label summary's figures of the product tables, as the tables hold them: the QBRA CB 10 unit with a
// heating coil and the extended drain pan weighs 37.1 kg, the 4-row size 04 holds 1.3 litres.
TEST_F(ReportFigures, LabelFiguresAreTheTablesDecimals) {
    engine::UnitRecord heating = DemoUnits("QBRA").front();
    heating.range = "CB";
    heating.model = "10";
    heating.noman = "QBRA-CB10-1";
    heating.CoilType = "HC";
    heating.Opt = {};
    heating.Opt[0] = true;
    engine::UnitRecord cooling = heating;
    cooling.unitTag = "U2";
    cooling.noman = "QBRA-CB04-2";
    cooling.model = "04";
    cooling.CoilType = "CC";
    cooling.rows = 4;
    cooling.Opt = {};
    for (const engine::UnitRecord& unit : {heating, cooling}) {
        engine::AppendUnitRecord(Project(), unit);
    }
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    ConsolidateUnits(product, Folder() / "projects", kProject);
    bool warned = false;
    const selvane::testing::PackageSheet labels =
        ReadPackage(WriteProjectOrderForm(Folder(), kProject, "U", OrderSeries::QBRA, 0.85F, warned).file)
            .Sheet("Label Summary");
    // Lines by designation: "QBRA-CB04-2" before "QBRA-CB10-1".
    EXPECT_EQ(labels.Cell("G7").number, 1.3);
    EXPECT_EQ(labels.Cell("F8").number, 37.1);
}

} // namespace
} // namespace selvane::reports
