#include "engine/coil/HeatingCoil.h"
#include "tests/engine/coil/CoilFixture.h"

#include <cmath>

namespace selvane::engine {
namespace {

class HeatingCoilTest : public fixtures::CoilDatabase {
protected:
    // The 3-row cooling coil run on hot water at 2 US gpm.
    static CoilInput ChangeOverInput() {
        CoilInput in = fixtures::OneRowHeatingInput();
        in.Rows = 3;
        in.FPI = 12;
        in.Circuits = 6;
        in.LWT = 0;
        in.FlowRate = 2;
        return in;
    }
};

// The capacity was pinned by running the calculation; checked by hand: water side 500 x gpm x drop,
// leaving dry bulb EDB + Q / (1.085 x cfm), the leaving air keeps the entering moisture, and the LMTD of
// the leaving temperatures.
TEST_F(HeatingCoilTest, OneRowCoilBalances) {
    const Rated rated = Heat(fixtures::OneRowHeatingInput());
    const CoilResult& out = rated.out;
    ASSERT_EQ(out.Error, kCoilOk);
    EXPECT_TRUE(rated.ok);
    EXPECT_NEAR(out.TotCap, 19111.51, 0.01);
    EXPECT_EQ(out.TotCap, out.Capacity);
    EXPECT_EQ(out.AirFlow, 400);
    EXPECT_EQ(rated.in.AirFlow, 400);
    EXPECT_EQ(out.LWT, 160);
    EXPECT_EQ(out.WaterRise, 20);
    EXPECT_NEAR(500 * out.FlowRate * 20, out.TotCap, 1e-6);
    EXPECT_NEAR(out.AirOut.DB, 70 + out.TotCap / (1.085 * 400), 1e-9);
    EXPECT_EQ(out.AirOut.Grains, out.AirIn.Grains);
    EXPECT_GT(out.AirOut.WB, out.AirIn.WB);
    EXPECT_LT(out.AirOut.RH, out.AirIn.RH);
    const double lmtd = ((160 - 70) - (180 - out.AirOut.DB)) / std::log((160 - 70) / (180 - out.AirOut.DB));
    EXPECT_NEAR(out.LMTD, lmtd, 1e-9);
    EXPECT_EQ(out.TubesPerCircuit, 12); // one row of 12 tubes in one circuit
}

TEST_F(HeatingCoilTest, WaterFlowBasis) {
    const Rated rated = Heat(ChangeOverInput());
    const CoilResult& out = rated.out;
    ASSERT_EQ(out.Error, kCoilOk);
    EXPECT_EQ(out.FlowRate, 2);
    EXPECT_NEAR(out.LWT, 180 - out.TotCap / 500 / 2, 1e-9);
    EXPECT_NEAR(out.WaterRise, 180 - out.LWT, 1e-9);
    // A deeper coil on the same air heats more.
    EXPECT_GT(out.TotCap, Heat(fixtures::OneRowHeatingInput()).out.TotCap);
}

TEST_F(HeatingCoilTest, RowAndCoatingFactors) {
    // The converged air-side heat of one and the same coil (out.Rows), times the factor of in.Rows.
    const Rated rated = Heat(fixtures::OneRowHeatingInput());
    ASSERT_EQ(rated.out.Error, kCoilOk);
    CoilInput in = rated.in;
    const double oneRow = HeatingCapacity(in, rated.out);
    for (const auto& [rows, factor] : {std::pair{2, 1.0}, {3, 0.85}, {4, 0.88}, {5, 1.0}}) {
        in.Rows = rows;
        EXPECT_NEAR(HeatingCapacity(in, rated.out), oneRow / 0.7 * factor, oneRow * 1e-12) << rows;
    }
    // A copper coating raises the capacity by 3 %, and that raised capacity is the one rated.
    CoilInput copper = fixtures::OneRowHeatingInput();
    copper.Coating = "Copper";
    const CoilResult coated = Heat(copper).out;
    ASSERT_EQ(coated.Error, kCoilOk);
    EXPECT_NEAR(coated.Capacity, rated.out.Capacity * 1.03, rated.out.Capacity * 1e-12);
    EXPECT_EQ(coated.TotCap, coated.Capacity);
}

// A coil rated at its own capacity needs its own rows: the rows check takes the capacity before the row
// factor, at the leaving air of that heat. (Taken at the derated capacity's leaving air, every 4-row coil
// counted 2 rows and failed, and a 3-row coil did at its lower speeds.)
struct OwnCapacityCase {
    const char* name;
    int rows;
    const char* speed;
    bool waterFlowBasis;
};

class OwnCapacityTest : public HeatingCoilTest, public ::testing::WithParamInterface<OwnCapacityCase> {};

TEST_P(OwnCapacityTest, PassesTheRowsCheck) {
    const OwnCapacityCase& c = GetParam();
    CoilInput in = ChangeOverInput();
    in.Rows = c.rows;
    in.FPI = c.rows == 3 ? 12 : 11;
    in.Speed = c.speed;
    if (!c.waterFlowBasis) {
        in.FlowRate = 0;
        in.LWT = 160;
    }
    const Rated rated = Heat(in);
    EXPECT_EQ(rated.out.Error, kCoilOk) << CoilErrorText(rated.out.Error);
    EXPECT_GT(rated.out.AirOut.DB, 70);
}

INSTANTIATE_TEST_SUITE_P(ChangeOverCoils, OwnCapacityTest,
                         ::testing::Values(OwnCapacityCase{"ThreeRowsHighOnFlow", 3, "High", true},
                                           OwnCapacityCase{"ThreeRowsLowOnFlow", 3, "Low", true},
                                           OwnCapacityCase{"ThreeRowsLowOnLeavingWater", 3, "Low", false},
                                           OwnCapacityCase{"FourRowsHighOnFlow", 4, "High", true},
                                           OwnCapacityCase{"FourRowsMediumOnLeavingWater", 4, "Medium",
                                                           false},
                                           OwnCapacityCase{"FourRowsLowOnFlow", 4, "Low", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeatingErrorCase {
    const char* name;
    bool changeOver;
    double targetShare; // required capacity as a share of the coil's own, 0 for none
    void (*edit)(CoilInput&);
    int expected;
};

class HeatingErrorTest : public HeatingCoilTest, public ::testing::WithParamInterface<HeatingErrorCase> {};

TEST_P(HeatingErrorTest, StopsWithItsCode) {
    const auto& c = GetParam();
    CoilInput in = c.changeOver ? ChangeOverInput() : fixtures::OneRowHeatingInput();
    if (c.targetShare != 0)
        in.TargetCapacity = c.targetShare * Heat(in).out.Capacity;
    c.edit(in);
    const Rated rated = Heat(in);
    EXPECT_EQ(rated.out.Error, c.expected);
    EXPECT_FALSE(rated.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, HeatingErrorTest,
    ::testing::Values(
        // 4 US gpm in one circuit: 13.6 ft/s.
        HeatingErrorCase{"WaterVelocityAboveLimit", false, 0,
                         [](CoilInput& in) { in.LWT = 0, in.FlowRate = 4; }, kCoilWaterVelocity},
        HeatingErrorCase{"RequiredCapacityAboveCoil", false, 1.05, [](CoilInput&) {}, kCoilCapacityExceeded},
        HeatingErrorCase{"WaterPressureDropAboveLimit", false, 0, [](CoilInput& in) { in.MaxWPD = 15; },
                         kCoilWaterPressureDrop},
        // Half the duty of a 3-row coil needs Int(Q / (area x U x LMTD)) = 0 rows: 3 fewer than it has.
        HeatingErrorCase{"DutyNeedsFewerRows", true, 0.5, [](CoilInput&) {}, kCoilRows},
        // Twice the duty heats the air above the entering water: no logarithmic mean temperature difference.
        HeatingErrorCase{"LeavingAirAboveEnteringWater", true, 2, [](CoilInput&) {}, kCoilNumeric}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeatingCoilTest, OneRowCoilPassesWithOneRowLess) {
    // Half the duty of the one-row coil needs 0 rows: a difference of 1 passes the rows check.
    CoilInput in = fixtures::OneRowHeatingInput();
    in.LWT = 0;
    in.FlowRate = 1.5;
    in.TargetCapacity = 0.5 * Heat(in).out.Capacity;
    const CoilResult out = Heat(in).out;
    EXPECT_EQ(out.Error, kCoilOk);
    EXPECT_EQ(out.TotCap, in.TargetCapacity);
}

} // namespace
} // namespace selvane::engine
