// Units with a heating coil of 3 and of 4 rows, and cooling-only ones beside them, picked and priced as the
// single-unit window stores them and written into every report of their series, each read back from its
// file: the order line and the label carry the unit's own rows, the label and the schedule the weight of
// that coil, the label all the water the unit holds, and every fin-coating price equals the one the unit was
// priced with.

#include "engine/conversion/RoundTo.h"
#include "engine/dimensions/DimensionRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/breakup/PriceBreakUp.h"
#include "reports/schedule/ScheduleExport.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace selvane::reports {
namespace {

using selvane::testing::PackageSheet;
using selvane::testing::ReadPackage;
using testing::kProject;

struct CoilCase {
    const char* name;
    const char* series;
    const char* coilType;
    int rows;
    const char* rowsCode; // as the designation names the coil
};

void PrintTo(const CoilCase& c, std::ostream* os) {
    *os << c.name;
}

class HeatingCoilLines : public testing::DemoReportFolder, public ::testing::WithParamInterface<CoilCase> {
protected:
    // The fin-coating price of the unit's rows as the pricing reads it ("A" for every coil with heating).
    float BlueFinPrice(const engine::UnitRecord& unit) const {
        const std::string rows = rt::Trim(unit.CoilType) == "HC" ? "A" : std::to_string(unit.rows);
        return TablePrice("select \"" + rt::Trim(unit.model) +
                              "\" from sqs where series = ? and SQ = ? and Rem = ?",
                          {rt::Trim(unit.series), rows, "Blue"})
            .value();
    }

    // The net weight of the unit's coil in its dimension row (the extended drain pan's row "E").
    float NetWeight(const engine::UnitRecord& unit) const {
        const CoilCase& c = GetParam();
        if (std::string(c.series) == "QBRA") {
            const std::string column =
                std::string(c.coilType) == "HC" ? "xrnet" : c.rowsCode + std::string("RNet");
            return TablePrice("select \"" + column +
                                  "\" from DimensionQBRA where Range = 'CB' and Size = ? and "
                                  "Option = 'E'",
                              {unit.model})
                .value();
        }
        return TablePrice("select \"" + std::string(c.rowsCode) +
                              "RNet\" from DimensionQDRU where type = 'ST' and "
                              "Size = ? and Option = 'E'",
                          {unit.model})
            .value();
    }
};

TEST_P(HeatingCoilLines, KeepTheirRowsWeightsAndPricesInEveryReport) {
    const CoilCase& c = GetParam();
    const engine::UnitRecord unit =
        PickedUnit("FCU-1", c.series, "08", c.coilType, c.rows, {"Extended Drain Pan"},
                   {"Blue Fin", "Powder Coating for Casing"});
    ASSERT_EQ(unit.rows, c.rows) << "the pricing keeps the rows picked";
    std::istringstream words(unit.noman);
    const std::vector<std::string> segments{std::istream_iterator<std::string>(words), {}};
    ASSERT_EQ(segments.at(4), c.rowsCode) << unit.noman;
    engine::AppendUnitRecord(Project(), unit);
    WriteDefaults(c.series);
    const std::string series = c.series;
    const float storedRequests = static_cast<float>(rt::Val(unit.SQMlp));
    ASSERT_GT(storedRequests, BlueFinPrice(unit)) << unit.SQMlp;

    // The order line and its special-request row.
    {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
    }
    bool warned = false;
    const auto book = ReadPackage(
        WriteProjectOrderForm(Folder(), kProject, "U", *OrderSeriesOf(series), 0.85F, warned).file);
    const PackageSheet& order = book.Sheet(series + "2");
    EXPECT_EQ(order.Cell("F6").text, c.rowsCode);
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell("O6").number), storedRequests);
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell("C30").number), BlueFinPrice(unit));
    // The line's special requests total what the unit was priced at.
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell(series == "QBRA" ? "V30" : "L30").number), storedRequests);

    // The label: the weight of the coil the unit has.
    const PackageSheet& labels = book.Sheet("Label Summary");
    EXPECT_EQ(labels.Cell("C7").text, rt::Trim(unit.noman) + "/R");
    const float weight = NetWeight(unit);
    EXPECT_FLOAT_EQ(static_cast<float>(labels.Cell("F7").number),
                    series == "QBRA" ? engine::RoundTo(weight, 1) : weight);
    // All the water the unit holds: the QBRA "X" row holds both coils, a QDRU heating row its own beside the
    // cooling coil's.
    const auto volume = [&](const std::string& rows) {
        return TablePrice("select volume from WaterVolume where series = ? and Size = '08' and Rows = ?",
                          {series, rows})
            .value();
    };
    const bool heating = std::string(c.coilType) == "HC";
    const float water = series == "QBRA"
                            ? volume(heating ? "X" : c.rowsCode)
                            : volume(c.rowsCode) + (heating ? volume(std::to_string(c.rows)) : 0.0F);
    EXPECT_FLOAT_EQ(static_cast<float>(labels.Cell("G7").number), engine::RoundTo(water, 1));

    // The schedule's weight, of the same coil.
    ScheduleChoice choice;
    choice.specified[0] = true;
    choice.proposed[15] = true;
    const auto scheduleBook = ReadPackage(ExportScheduleSheet(Folder(), kProject, choice).file);
    EXPECT_FLOAT_EQ(static_cast<float>(scheduleBook.Sheet("Schedule").Cell("F8").number), weight)
        << "tag, quantity, ESP, model, speed, weight";

    // The price break-up: the fin coating as priced, the special requests adding up to the stored total.
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    BreakUpReport breakUp = series == "QDRU" ? PriceBreakUpQDRUME(project) : PriceBreakUpME(project);
    const auto breakUpBook = ReadPackage(SaveBreakUp(breakUp, project));
    const PackageSheet& lines = breakUpBook.sheets.at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(lines.Cell(series == "QDRU" ? "J6" : "K6").number),
                    BlueFinPrice(unit));
    EXPECT_FLOAT_EQ(static_cast<float>(lines.Cell(series == "QDRU" ? "P6" : "U6").number), storedRequests);
}

INSTANTIATE_TEST_SUITE_P(Coils, HeatingCoilLines,
                         ::testing::Values(CoilCase{"QbraHeatingCoil", "QBRA", "HC", 3, "A"},
                                           CoilCase{"QbraCoolingFourRows", "QBRA", "CC", 4, "4"},
                                           CoilCase{"QdruHeatingCoilThreeRows", "QDRU", "HC", 3, "A"},
                                           CoilCase{"QdruHeatingCoilFourRows", "QDRU", "HC", 4, "B"},
                                           CoilCase{"QdruCoolingFourRows", "QDRU", "CC", 4, "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::reports
