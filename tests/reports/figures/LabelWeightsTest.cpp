// The label summary of an order form weighs each unit at the dimension row its flags choose for its
// performance data sheet and the schedule: QBRA "E" for the extended drain pan (plain or stainless) and "T"
// for the extra terminal box; QDRU "E" for the extended or stainless drain pan and "T" for a heater with its
// terminal box (at 50 or 60 Hz). Each case writes the order form of every size and coil of the series with
// the case's flags and reads the labels back.

#include "platform/runtime/Text.h"
#include "printing/dimensions/DimensionBlock.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/schedule/ScheduleMeasures.h"
#include "selection/rating/CoilPasses.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>

namespace selvane::reports {
namespace {

using selvane::testing::PackageCell;
using selvane::testing::PackageSheet;
using selvane::testing::ReadPackage;
using testing::kProject;

struct LabelCase {
    const char* name;
    const char* series;
    std::vector<int> options;  // Opt numbers
    std::vector<int> requests; // sq numbers
    const char* row;           // the dimension row the unit is weighed at
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

struct Coil {
    const char* type;
    int rows;
    const char* netColumn; // of the dimension tables
};

const Coil kQbraCoils[] = {{"CC", 3, "3RNet"}, {"CC", 4, "4RNet"}, {"HC", 3, "xrnet"}};
const Coil kQdruCoils[] = {{"CC", 3, "3RNet"}, {"CC", 4, "4RNet"}, {"HC", 3, "ARNet"}, {"HC", 4, "BRNet"}};

class LabelWeights : public testing::DemoReportFolder, public ::testing::WithParamInterface<LabelCase> {
protected:
    bool Qbra() const { return std::string(GetParam().series) == "QBRA"; }

    // A unit of the series picked without items, then given the case's flags.
    engine::UnitRecord Unit(const std::string& tag, const std::string& range, const std::string& size,
                            const Coil& coil) const {
        const LabelCase& c = GetParam();
        engine::UnitRecord unit = PickedUnit(tag, c.series, size, coil.type, coil.rows, {}, {}, "U", range);
        for (const int option : c.options)
            unit.Opt.at(static_cast<std::size_t>(option - 1)) = true;
        for (const int request : c.requests)
            unit.sq.at(static_cast<std::size_t>(request - 1)) = true;
        selection::BuildModelCode(unit, "U");
        return unit;
    }

    // The net weight of the case's row of the dimension table: the reference the label is held to.
    std::optional<float> RowWeight(const engine::UnitRecord& unit, const Coil& coil) const {
        const std::string column = std::string("\"") + coil.netColumn + "\"";
        if (Qbra()) {
            const std::string range = rt::Trim(unit.range) == "VE" ? "CE" : rt::Trim(unit.range);
            return TablePrice("select " + column +
                                  " from DimensionQBRA where Range = ? and Size = ? and Option = ?",
                              {range, unit.model, GetParam().row});
        }
        return TablePrice("select " + column +
                              " from DimensionQDRU where type = 'ST' and Size = ? and Option = ?",
                          {unit.model, GetParam().row});
    }
};

TEST_P(LabelWeights, AreTheWeightsOfTheDataSheetAndTheSchedule) {
    const LabelCase& c = GetParam();
    const std::vector<std::string> ranges =
        Qbra() ? std::vector<std::string>{"CB", "CE", "VC", "VE"} : std::vector<std::string>{"CB"};
    const std::span<const Coil> coils = Qbra() ? std::span<const Coil>(kQbraCoils) : kQdruCoils;
    struct Weighed {
        engine::UnitRecord unit;
        Coil coil;
    };
    std::vector<Weighed> units;
    for (const std::string& range : ranges) {
        for (const std::string& size : selection::CoilSeriesSizes(c.series)) {
            for (const Coil& coil : coils) {
                const engine::UnitRecord unit =
                    Unit("L" + std::to_string(units.size() + 1), range, size, coil);
                engine::AppendUnitRecord(Project(), unit);
                units.push_back({unit, coil});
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
    const MeasureUnit schedule = ProductMeasures(Folder());

    int weighed = 0;
    for (const auto& [unit, coil] : units) {
        SCOPED_TRACE(unit.noman);
        std::string row;
        for (std::uint32_t r = 7; labels.Cell("A" + std::to_string(r)).hasValue; ++r) {
            if (labels.Cell("C" + std::to_string(r)).text == rt::Trim(unit.noman) + "/R")
                row = std::to_string(r);
        }
        ASSERT_FALSE(row.empty()) << "no label line";
        const PackageCell& label = labels.Cell("F" + row);
        const std::optional<float> expected = RowWeight(unit, coil);
        const std::optional<float> scheduled = schedule(unit).weight;
        const auto block = printing::UnitDimensionBlock(product, Folder(), unit, "");
        ASSERT_TRUE(block.has_value());
        const std::optional<float> printed = block->weights.UnitWeight;
        ASSERT_EQ(label.hasValue, expected.has_value()) << "the label of row " << c.row;
        EXPECT_EQ(printed.has_value(), expected.has_value()) << "the data sheet";
        EXPECT_EQ(scheduled.has_value(), expected.has_value()) << "the schedule";
        if (!expected)
            continue;
        ++weighed;
        EXPECT_NEAR(label.number, *expected, 1e-4) << "the label, row " << c.row;
        EXPECT_NEAR(label.number, printed.value_or(0.0F), 1e-4) << "the data sheet";
        EXPECT_NEAR(label.number, scheduled.value_or(0.0F), 1e-4) << "the schedule";
    }
    EXPECT_GT(weighed, 0) << "no size has the row " << c.row;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Flags, LabelWeights, ::testing::Values(
    LabelCase{"QbraStandard", "QBRA", {}, {}, "S"},
    LabelCase{"QbraExtendedDrainPan", "QBRA", {1}, {}, "E"},
    LabelCase{"QbraExtendedStainlessDrainPan", "QBRA", {}, {17}, "E"},
    LabelCase{"QbraTerminalBox", "QBRA", {}, {11, 14}, "T"},
    LabelCase{"QbraExtendedDrainPanAndTerminalBox", "QBRA", {1}, {11, 14}, "ET"},
    LabelCase{"QbraStainlessPanAndTerminalBoxOf127V", "QBRA", {}, {10, 13, 14, 17}, "ET"},
    LabelCase{"QbraHeaterOf127VWithoutTerminalBox", "QBRA", {}, {10, 13}, "S"},
    LabelCase{"QdruStandard", "QDRU", {}, {}, "S"},
    LabelCase{"QdruExtendedDrainPan", "QDRU", {1}, {}, "E"},
    LabelCase{"QdruStainlessDrainPan", "QDRU", {}, {7}, "E"},
    LabelCase{"QdruHeaterAt50Hz", "QDRU", {}, {4}, "T"},
    LabelCase{"QdruHeaterAt60Hz", "QDRU", {}, {5}, "T"},
    LabelCase{"QdruHeaterAt50HzAndExtendedDrainPan", "QDRU", {1}, {4}, "ET"},
    LabelCase{"QdruHeaterAt60HzAndStainlessDrainPan", "QDRU", {}, {5, 7}, "ET"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace selvane::reports
