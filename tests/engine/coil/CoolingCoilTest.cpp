#include "engine/coil/CoolingCoil.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilFormulas.h"
#include "tests/engine/coil/CoilFixture.h"

#include <limits>

namespace selvane::engine {
namespace {

using CoolingCoilTest = fixtures::CoilDatabase;

// The yardstick: a 400 cfm unit with a 3-row coil at 80/67 °F and 45 °F water with a 10 °F rise rates at
// roughly 10 to 14 MBh. The total was pinned by running the calculation; what was checked by hand is the
// energy balance below: water side 500 x gpm x rise, air side 4.5 x cfm x (h in - h out) from the enthalpy
// table, sensible 1.085 x cfm x (EDB - LDB), sensible not above total, and the tube velocity from the flow.
TEST_F(CoolingCoilTest, YardstickCapacityAndEnergyBalance) {
    const Rated rated = Cool(fixtures::YardstickInput(), 400);
    const CoilResult& out = rated.out;
    ASSERT_EQ(out.Error, kCoilOk);
    EXPECT_TRUE(rated.ok);
    EXPECT_NEAR(out.TotCap, 11075.83, 0.01);
    EXPECT_GT(out.TotCap, 10000);
    EXPECT_LT(out.TotCap, 14000);
    EXPECT_EQ(out.TotCap, out.Capacity);

    EXPECT_EQ(out.LWT, 55);
    EXPECT_NEAR(500 * out.FlowRate * out.WaterRise, out.TotCap, 1e-6);
    const double hIn = EnthalpyAtAltitude(enthalpy_, 67, 0);
    const double hOut = EnthalpyAtAltitude(enthalpy_, out.AirOut.WB, 0);
    EXPECT_NEAR(4.5 * 400 * (hIn - hOut), out.TotCap, 1e-6);
    EXPECT_NEAR(1.085 * 400 * (80 - out.AirOut.DB), out.SenCap, 1e-6);
    EXPECT_LE(out.SenCap, out.TotCap);
    EXPECT_LT(out.AirOut.WB, out.AirOut.DB);
    EXPECT_LT(out.AirOut.DB, 67);
    EXPECT_NEAR(out.TubeVelocity, out.FlowRate * 3.394 / 6, 1e-12);
    EXPECT_EQ(out.FaceArea, 2);
    EXPECT_EQ(out.FaceVelocity, 200);
    EXPECT_GT(out.WPD, 0);
    EXPECT_GT(out.AirPD, 0);
    EXPECT_EQ(out.TubesPerCircuit, 6); // 3 rows x 12 tubes / 6 circuits
    EXPECT_EQ(rated.in.HumidityIn, HumidityRatio(out.AirIn.DB, out.AirIn.Enthalpy));
    EXPECT_GT(rated.in.HumidityIn, rated.in.HumidityOut);
}

TEST_F(CoolingCoilTest, WaterBasesAgree) {
    const Rated both = Cool(fixtures::YardstickInput(), 400); // LWT and WaterRise, as the callers fill them
    CoilInput lwtOnly = fixtures::YardstickInput();
    lwtOnly.WaterRise = 0;
    CoilInput riseOnly = fixtures::YardstickInput();
    riseOnly.LWT = 0;
    EXPECT_EQ(Cool(lwtOnly, 400).out.TotCap, both.out.TotCap);
    EXPECT_EQ(Cool(riseOnly, 400).out.TotCap, both.out.TotCap);

    // Water flow basis at the flow the leaving water basis found: the same coil duty within the iteration's
    // tolerance, and the leaving water from the capacity, EWT + Q / 500 / gpm.
    CoilInput flow = fixtures::YardstickInput();
    flow.LWT = 0;
    flow.WaterRise = 0;
    flow.FlowRate = both.out.FlowRate;
    const CoilResult out = Cool(flow, 400).out;
    ASSERT_EQ(out.Error, kCoilOk);
    EXPECT_NEAR(out.TotCap, both.out.TotCap, 2);
    EXPECT_EQ(out.FlowRate, flow.FlowRate);
    EXPECT_NEAR(out.LWT, 45 + out.TotCap / 500 / flow.FlowRate, 1e-9);
    EXPECT_NEAR(out.WaterRise, out.LWT - 45, 1e-9);
}

TEST_F(CoolingCoilTest, CapacityRisesWithAirFlowAndRows) {
    double previous = 0;
    for (double airFlow : {250.0, 300.0, 400.0, 500.0}) {
        const CoilResult out = Cool(fixtures::YardstickInput(), airFlow).out;
        ASSERT_EQ(out.Error, kCoilOk) << airFlow;
        EXPECT_GT(out.TotCap, previous) << airFlow;
        EXPECT_LE(out.SenCap, out.TotCap) << airFlow;
        previous = out.TotCap;
    }
    CoilInput fourRows = fixtures::YardstickInput();
    fourRows.Rows = 4;
    const CoilResult deeper = Cool(fourRows, 400).out;
    ASSERT_EQ(deeper.Error, kCoilOk);
    EXPECT_GT(deeper.TotCap, Cool(fixtures::YardstickInput(), 400).out.TotCap);
    EXPECT_EQ(deeper.TubesPerCircuit, 8);
}

TEST_F(CoolingCoilTest, CoatingScalesTheCoilsOwnCapacity) {
    const double plain = Cool(fixtures::YardstickInput(), 400).out.Capacity;
    for (const auto& [coating, factor] :
         {std::pair{"Blue", 0.98}, {"Gold", 0.97}, {"Black", 0.97}, {"Copper", 1.03}, {"Standard", 1.0}}) {
        CoilInput in = fixtures::YardstickInput();
        in.Coating = coating;
        EXPECT_NEAR(Cool(in, 400).out.Capacity, plain * factor, plain * 1e-12) << coating;
    }
}

TEST_F(CoolingCoilTest, CatalogueFactorScalesTheCapacity) {
    // Size "10" carries CS3 = 0.9; give it the fan rows of size "08".
    Run("INSERT INTO Fandata SELECT series, '10', Speed, Rows, UnitType, ESP, airflow, kW, rpm FROM "
        "Fandata;");
    ReloadTables();
    CoilInput in = fixtures::YardstickInput();
    in.Size = "10";
    const double plain = Cool(fixtures::YardstickInput(), 400).out.Capacity;
    EXPECT_NEAR(Cool(in, 400).out.Capacity, 0.9 * plain, plain * 1e-12);
}

// The enthalpy table stays as loaded: rated at 500 ft, every evaluation of the coil's capacity gives the same
// value (no false error 7), and a second calculation gives the same result as the first.
TEST_F(CoolingCoilTest, AltitudeLeavesTheEnthalpyTableUnchanged) {
    const EnthalpyTable loaded = enthalpy_;
    CoilInput in = fixtures::YardstickInput();
    in.Altitude = 500;
    const Rated first = Cool(in, 400);
    ASSERT_EQ(first.out.Error, kCoilOk);
    EXPECT_EQ(first.out.TotCap, first.out.Capacity);
    EXPECT_EQ(first.out.DensityFactor, 0.982);
    EXPECT_EQ(enthalpy_.enthalpyBtuPerLb, loaded.enthalpyBtuPerLb);
    EXPECT_EQ(enthalpy_.wetBulbF, loaded.wetBulbF);

    CoilInput again = first.in; // as the first calculation left it
    CoilResult out = first.out;
    EXPECT_EQ(CoolingCapacity(Environment(), again, out), first.out.Capacity);
    const Rated second = Cool(in, 400);
    EXPECT_EQ(second.out.TotCap, first.out.TotCap);
    EXPECT_EQ(second.out.AirOut, first.out.AirOut);

    // At altitude the same coil moves less air mass: less capacity than at sea level.
    EXPECT_LT(first.out.TotCap, Cool(fixtures::YardstickInput(), 400).out.TotCap);
}

TEST_F(CoolingCoilTest, TargetsSetTheWorkingCapacity) {
    // A sensible target: the total whose leaving state gives that sensible heat, within the search's step.
    CoilInput sensible = fixtures::YardstickInput();
    sensible.TargetSensible = 8000;
    const CoilResult bySensible = Cool(sensible, 400).out;
    ASSERT_EQ(bySensible.Error, kCoilOk);
    EXPECT_NEAR(bySensible.SenCap, 8000, 5);
    EXPECT_GT(bySensible.TotCap, bySensible.SenCap);
    EXPECT_LT(bySensible.TotCap, bySensible.Capacity);

    // A leaving wet bulb target: the total heat down to that wet bulb, 4.5 x cfm x (h(67) - h(60)).
    CoilInput wetBulb = fixtures::YardstickInput();
    wetBulb.TargetLWB = 60;
    const CoilResult byWetBulb = Cool(wetBulb, 400).out;
    ASSERT_EQ(byWetBulb.Error, kCoilOk);
    EXPECT_EQ(byWetBulb.AirOut.WB, 60);
    EXPECT_NEAR(byWetBulb.TotCap,
                4.5 * 400 * (EnthalpyAtAltitude(enthalpy_, 67, 0) - EnthalpyAtAltitude(enthalpy_, 60, 0)),
                1e-9);
}

struct ErrorCase {
    const char* name;
    void (*edit)(CoilInput&);
    int expected;
};

class CoolingErrorTest : public fixtures::CoilDatabase, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CoolingErrorTest, StopsWithItsCode) {
    CoilInput in = fixtures::YardstickInput();
    GetParam().edit(in);
    const Rated rated = Cool(in, 400);
    EXPECT_EQ(rated.out.Error, GetParam().expected);
    EXPECT_FALSE(rated.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CoolingErrorTest,
    ::testing::Values(
        // 25 US gpm in 6 circuits: 14.1 ft/s.
        ErrorCase{"WaterVelocityAboveLimit",
                  [](CoilInput& in) { in.LWT = 0, in.WaterRise = 0, in.FlowRate = 25; }, kCoilWaterVelocity},
        // Nearly saturated entering air and a required leaving wet bulb: the leaving air held at the mean
        // water temperature + 1.8 °F (61.8 °F) ends below the wet bulb of the reduced capacity.
        ErrorCase{"LeavingDryBulbBelowWetBulb",
                  [](CoilInput& in) {
                      in.EDB = 70, in.EWB = 69, in.EWT = 50, in.LWT = 58, in.WaterRise = 8, in.TargetLWB = 52;
                  },
                  kCoilLeavingDryBelowWet},
        ErrorCase{"RequiredCapacityAboveCoil", [](CoilInput& in) { in.TargetCapacity = 14000; },
                  kCoilCapacityExceeded},
        // Half of 11 tubes: 5.5 circuits.
        ErrorCase{"CircuitsNotWhole",
                  [](CoilInput& in) { in.Circuiting = "Half", in.FinHeight = 11, in.Circuits = 0; },
                  kCoilCircuits},
        // Full circuiting of 12 tubes, 3 rows: 3 passes per circuit.
        ErrorCase{"OddTubePasses", [](CoilInput& in) { in.Circuiting = "Full", in.Circuits = 0; },
                  kCoilCircuits},
        ErrorCase{"CustomWithoutCircuits", [](CoilInput& in) { in.Circuits = 0; }, kCoilCircuits},
        // A 5-row QBRA coil has no catalogue factor column: zero capacity, no leaving wet bulb.
        ErrorCase{"NoCapacityFactorForFiveRows", [](CoilInput& in) { in.Rows = 5; }, kCoilNoLeavingState},
        // No leaving wet bulb carries away a sensible heat beyond the entering enthalpy.
        ErrorCase{"SensibleTargetOutOfReach", [](CoilInput& in) { in.TargetSensible = 1e6; },
                  kCoilNoLeavingState},
        ErrorCase{"WaterPressureDropAboveLimit", [](CoilInput& in) { in.MaxWPD = 0.5; },
                  kCoilWaterPressureDrop},
        // Leaving water equal to the entering water: no temperature difference to carry the heat.
        ErrorCase{"NoWaterTemperatureDifference", [](CoilInput& in) { in.LWT = 45, in.WaterRise = 0; },
                  kCoilNumeric},
        ErrorCase{"NoFaceArea", [](CoilInput& in) { in.FinLength = 0; }, kCoilNumeric},
        ErrorCase{"NoFanData", [](CoilInput& in) { in.Size = "12"; }, kCoilMissingData},
        ErrorCase{"WetBulbAboveDryBulb", [](CoilInput& in) { in.EWB = 85; }, kCoilEnteringAir},
        ErrorCase{"FinsPerInchWithoutBypassFit", [](CoilInput& in) { in.FPI = 9; }, kCoilGeometry}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoolingCoilTest, ErrorKeepsTheMembersOfLaterSteps) {
    CoilInput in = fixtures::YardstickInput();
    in.MaxWPD = 0.5;
    Rated rated{in, {}, true};
    rated.out.AirFlow = 400;
    rated.out.U = -1;
    rated.out.BypassFactor = -1;
    rated.out.AirPD = -1;
    CalcCoolingCoil(Environment(), rated.in, rated.out, rated.ok);
    ASSERT_EQ(rated.out.Error, kCoilWaterPressureDrop);
    EXPECT_GT(rated.out.TotCap, 0);
    EXPECT_GT(rated.out.AirOut.WB, 0);
    EXPECT_GT(rated.out.FlowRate, 0);
    EXPECT_EQ(rated.out.U, -1);
    EXPECT_EQ(rated.out.BypassFactor, -1);
    EXPECT_EQ(rated.out.AirPD, -1);
}

// A coil state in which the coil heat never reaches the air-side heat (no face area, so no heat transfer;
// an entering enthalpy above every leaving one, so the air-side heat stays positive) would run the capacity
// iteration forever; it stops at its pass limit.
TEST_F(CoolingCoilTest, CapacityIterationIsBounded) {
    Rated rated = Cool(fixtures::YardstickInput(), 400);
    ASSERT_EQ(rated.out.Error, kCoilOk);
    rated.out.FaceArea = 0;
    rated.out.AirIn.Enthalpy = 1000;
    try {
        CoolingCapacity(Environment(), rated.in, rated.out);
        ADD_FAILURE() << "the iteration did not stop at its bound";
    } catch (const CoilFailure& failure) {
        EXPECT_EQ(failure.Error(), kCoilNotConverged);
    }
}

TEST(LeavingTempForHumidityTest, RaisesTheDryBulbInSteps) {
    // From 60 °F at 25 Btu/lb (W = 0.009744) in steps of 0.02 °F, single precision, until W < 0.009:
    // 167 steps, worked out step by step in single precision.
    EXPECT_FLOAT_EQ(LeavingTempForHumidity(60, 25, 0.009f), 63.3400764465332f);
    try {
        LeavingTempForHumidity(60, 25, std::numeric_limits<float>::quiet_NaN());
        ADD_FAILURE() << "no failure for a reference that is not a number";
    } catch (const CoilFailure& failure) {
        EXPECT_EQ(failure.Error(), kCoilNotConverged);
    }
}

} // namespace
} // namespace selvane::engine
