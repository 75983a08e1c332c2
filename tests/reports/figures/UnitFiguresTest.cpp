// A unit weighs and holds the same on every page that shows it: the order form's Label Summary, the
// Schedule sheet and its performance data sheet. Each case picks every size of the series in the case's
// ranges and coils with the case's options, writes the order form and the schedule of the project, and
// reads back the weight and the water content where a person reads them: the label's cells, the schedule's
// weight column, and the texts the data sheet prints (its unit weight, and the water content as cooling
// " / " heating, which the label totals to one decimal).

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/WaterContent.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/schedule/ScheduleExport.h"
#include "reports/schedule/ScheduleSheet.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/KrveCatalogue.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace selvane::reports {
namespace {

using selvane::testing::PackageCell;
using selvane::testing::PackageSheet;
using selvane::testing::ReadPackage;
using testing::kProject;

struct Coil {
    const char* type;
    int rows;
};

struct FiguresCase {
    const char* name;
    const char* series;
    std::vector<std::string> ranges;
    std::vector<Coil> coils;
    std::vector<std::string> options; // list items ticked
};

void PrintTo(const FiguresCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> kQbraRanges = {"CB", "CE", "VC", "VE"};
const std::vector<Coil> kQbraCoils = {{"CC", 3}, {"CC", 4}, {"HC", 3}};
const std::vector<Coil> kQdruCooling = {{"CC", 3}, {"CC", 4}};
const std::vector<Coil> kQdruHeating = {{"HC", 3}, {"HC", 4}};

// The numbers of a printed text, in order ("1.94 / 0.56": 1.94 and 0.56).
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (const auto number = rt::ParseNumber(word))
            numbers.push_back(*number);
    }
    return numbers;
}

std::optional<double> Total(const std::vector<double>& numbers) {
    if (numbers.empty())
        return std::nullopt;
    double total = 0.0;
    for (const double number : numbers)
        total += number;
    return total;
}

class UnitFigures : public testing::DemoReportFolder, public ::testing::WithParamInterface<FiguresCase> {
protected:
    std::vector<std::string> Sizes(const std::string& range) const {
        const std::string series = GetParam().series;
        return series == "KRVE" ? selection::KrveRangeSizes(range) : selection::CoilSeriesSizes(series);
    }
};

TEST_P(UnitFigures, AreTheSameOnTheLabelTheScheduleAndTheDataSheet) {
    const FiguresCase& c = GetParam();
    std::vector<engine::UnitRecord> units;
    for (const std::string& range : c.ranges) {
        for (const std::string& size : Sizes(range)) {
            for (const Coil& coil : c.coils) {
                engine::UnitRecord unit = PickedUnit("F" + std::to_string(units.size() + 1), c.series, size,
                                                     coil.type, coil.rows, c.options, {}, "U", range);
                engine::AppendUnitRecord(Project(), unit);
                units.push_back(std::move(unit));
            }
        }
    }
    WriteDefaults(c.series);
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    ConsolidateUnits(product, Folder() / "projects", kProject);
    bool warned = true; // the missing-price message is not under test
    const PackageSheet labels =
        ReadPackage(
            WriteProjectOrderForm(Folder(), kProject, "U", *OrderSeriesOf(c.series), 0.85F, warned).file)
            .Sheet("Label Summary");
    ScheduleChoice choice;
    choice.specified[0] = true; // ESP
    choice.proposed[15] = true; // Weight
    const PackageSheet schedule =
        ReadPackage(ExportScheduleSheet(Folder(), kProject, choice).file).Sheet("Schedule");

    const bool krve = std::string(c.series) == "KRVE";
    int weighed = 0;
    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        SCOPED_TRACE(unit.range + " " + unit.noman);
        std::string row;
        for (std::uint32_t r = 7; labels.Cell("A" + std::to_string(r)).hasValue; ++r) {
            if (labels.Cell("C" + std::to_string(r)).text == rt::Trim(unit.noman) + (krve ? "" : "/R"))
                row = std::to_string(r);
        }
        ASSERT_FALSE(row.empty()) << "no label line";
        const PackageCell& labelWeight = labels.Cell("F" + row);
        const PackageCell& labelWater = labels.Cell("G" + row);
        // Tag, quantity, ESP, model, speed, weight.
        const PackageCell& scheduled = schedule.Cell("F" + std::to_string(kFirstScheduleRow + n));

        const auto block = printing::UnitDimensionBlock(product, Folder(), unit, "");
        ASSERT_TRUE(block.has_value());
        const std::vector<double> printedWeight = Numbers(printing::WeightText(block->weights.UnitWeight));
        const std::optional<double> printedWater = Total(Numbers(printing::WaterContentText(product, unit)));

        ASSERT_EQ(labelWeight.hasValue, !printedWeight.empty()) << "the label's weight";
        ASSERT_EQ(scheduled.hasValue, !printedWeight.empty()) << "the schedule's weight";
        if (!printedWeight.empty()) {
            ++weighed;
            // The number written reads as the sheet prints it: 39.2, not 39.199997.
            EXPECT_NEAR(labelWeight.number, printedWeight.front(), 1e-9) << "the label's weight";
            EXPECT_NEAR(scheduled.number, printedWeight.front(), 1e-9) << "the schedule's weight";
        }
        ASSERT_EQ(labelWater.hasValue, printedWater.has_value()) << "the label's water content";
        if (printedWater) {
            // The label prints the total to one decimal.
            EXPECT_NEAR(labelWater.number, *printedWater, 0.05 + 1e-6) << "the label's water content";
        }
    }
    EXPECT_GT(weighed, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, UnitFigures, ::testing::Values(
    FiguresCase{"QbraWithoutFilter", "QBRA", kQbraRanges, kQbraCoils, {}},
    FiguresCase{"QbraNylonFilterMedia", "QBRA", kQbraRanges, kQbraCoils, {"6mm Nylon Filter media with Rail"}},
    FiguresCase{"QbraFilterRail", "QBRA", kQbraRanges, kQbraCoils, {"27mm Filter Rail"}},
    FiguresCase{"QbraAluminiumFilterMedia", "QBRA", kQbraRanges, kQbraCoils, {"25mm Al Filter media with Rail"}},
    FiguresCase{"QbraExtendedDrainPanAndNylonFilterMedia", "QBRA", kQbraRanges, kQbraCoils,
                {"Extended Drain Pan", "6mm Nylon Filter media with Rail"}},
    FiguresCase{"QdruCoolingCoil", "QDRU", {"CB"}, kQdruCooling, {}},
    FiguresCase{"QdruHeatingCoil", "QDRU", {"CB"}, kQdruHeating, {}},
    FiguresCase{"QdruHeatingCoilAndExtendedDrainPan", "QDRU", {"CB"}, kQdruHeating, {"Extended Drain Pan"}},
    FiguresCase{"Krve", "KRVE", {"CC", "HW", "FM", "CM"}, {{"CC", 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace selvane::reports
