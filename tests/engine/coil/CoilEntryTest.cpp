// The entry procedures: the air flow from the fan data with the filter's pressure drop, the circuits and
// tube passes, and what they write back into the caller's records. Expected air flows are worked out by hand
// from the fixture's linear fan data (CoilFixture.h) and the filter term
// P(q) = ((q / 60 / face area) x 0.3048 / 2)^1.8 x media factor, face area 2 ft².

#include "engine/coil/CoilEntry.h"
#include "engine/fan/FanData.h"
#include "tests/engine/coil/CoilFixture.h"

namespace selvane::engine {
namespace {

using CoilEntryTest = fixtures::CoilDatabase;

TEST_F(CoilEntryTest, NylonFilterTakesTwoFanLookUps) {
    CoilInput in = fixtures::YardstickInput();
    in.ESP = 20;
    in.FilterMedia = "Nylon";
    in.AccountFilter = true;
    const Rated rated = Cool(in, 400);
    ASSERT_EQ(rated.out.Error, kCoilOk);
    // P(400) = 7.0920 Pa; q1 = 400 - (20 + 7.0920) = 372.908; P(q1) = 6.2509 Pa; q2 = 400 - (20 + 6.2509).
    EXPECT_NEAR(rated.out.AirFlow, 373.74912094445085, 1e-9);
    EXPECT_EQ(rated.in.AirFlow, rated.out.AirFlow);
    EXPECT_NEAR(rated.in.FilterDrop, 6.250879055549133, 1e-9);
    EXPECT_EQ(rated.out.FaceVelocity, 200); // from the air flow before the look-ups
    EXPECT_LT(rated.out.TotCap, Cool(fixtures::YardstickInput(), 400).out.TotCap);
}

TEST_F(CoilEntryTest, RangeCBWithoutFilterRatesTheCallersAirFlow) {
    CoilInput in = fixtures::YardstickInput();
    in.ESP = 20;
    in.FilterDrop = 99;
    const Rated rated = Cool(in, 400);
    ASSERT_EQ(rated.out.Error, kCoilOk);
    EXPECT_EQ(rated.out.AirFlow, 400);
    EXPECT_NEAR(rated.in.AirFlow, 380, 1e-9); // the fan at 20 Pa
    EXPECT_EQ(rated.in.FilterDrop, 99);
}

TEST_F(CoilEntryTest, OtherRangesCoolAgainstTheFilterAloneAndHeatWithTheEsp) {
    CoilInput in = fixtures::YardstickInput();
    in.Range = "CE";
    in.ESP = 250;
    const Rated cooled = Cool(in, 400);
    ASSERT_EQ(cooled.out.Error, kCoilOk);
    // Nylon factor 24 for every range but CB: q1 = 400 - P(400), q2 = 400 - P(q1).
    EXPECT_NEAR(cooled.out.AirFlow, 393.132769903018, 1e-9);
    EXPECT_NEAR(cooled.in.FilterDrop, 6.867230096981993, 1e-9);

    CoilInput heating = in;
    heating.Range = "CE";
    heating.AirFlow = 400;
    heating.FilterDrop = 99;
    const Rated heated = Heat(heating);
    // The same look-ups at 250 Pa plus the filter; the heating calculation does not write FilterDrop here.
    EXPECT_NEAR(heated.out.AirFlow, 148.88785871188801, 1e-9);
    EXPECT_EQ(heated.in.FilterDrop, 99);
}

TEST_F(CoilEntryTest, OneRowHeatingCoilWithAluminumFilter) {
    CoilInput in = fixtures::OneRowHeatingInput();
    in.ESP = 20;
    in.AirFlow = 380;
    in.FilterMedia = "Aluminum";
    in.StandardMotor = false; // the aluminium filter case looks up the standard motor whatever the unit has
    const Rated rated = Heat(in);
    // 4-row standard fan data (390 cfm at 0 Pa), media factor 10, starting from 380 cfm.
    EXPECT_NEAR(rated.out.AirFlow, 367.4654763275394, 1e-9);
    EXPECT_NEAR(rated.in.FilterDrop, 2.534523672460556, 1e-9);
}

TEST_F(CoilEntryTest, OneRowHeatingCoilWithoutFilterTakesNoLookUp) {
    CoilInput in = fixtures::OneRowHeatingInput();
    in.Size = "12"; // no fan data: a look-up would fail the calculation
    in.AirFlow = 350;
    const Rated rated = Heat(in);
    EXPECT_EQ(rated.out.Error, kCoilOk);
    EXPECT_EQ(rated.out.AirFlow, 350);
    EXPECT_EQ(rated.in.AirFlow, 350);
}

TEST_F(CoilEntryTest, CoolingWritesBackRangeAndSpeed) {
    CoilInput in = fixtures::YardstickInput();
    in.Range = "CE";
    in.Speed = "Medium";
    const Rated rated = Cool(in, 340);
    ASSERT_EQ(rated.out.Error, kCoilOk);
    EXPECT_EQ(rated.in.Speed, "mid");
    EXPECT_EQ(rated.in.Range, "CB");
}

TEST_F(CoilEntryTest, FiveEighthsTubesFullCircuiting) {
    CoilInput in = fixtures::YardstickInput();
    in.Tube = "5/8";
    in.Circuiting = "Full";
    in.Circuits = 0;
    in.FinHeight = 24;
    in.FinLength = 12;
    in.Rows = 4;
    const CoilResult out = Cool(in, 400).out;
    EXPECT_EQ(out.Circuits, 16);       // 24 / 1.5 tubes
    EXPECT_EQ(out.TubesPerCircuit, 4); // 24 / 1.5 x 4 rows / 16
    EXPECT_NE(out.Error, kCoilCircuits);
}

TEST_F(CoilEntryTest, CircuitErrorSkipsTheCore) {
    CoilInput in = fixtures::YardstickInput();
    in.Circuiting = "Half";
    in.FinHeight = 11;
    in.Circuits = 0;
    Rated rated{in, {}, true};
    rated.out.AirFlow = 400;
    rated.out.TotCap = -1;
    CalcCoolingCoil(Environment(), rated.in, rated.out, rated.ok);
    EXPECT_EQ(rated.out.Error, kCoilCircuits);
    EXPECT_FALSE(rated.ok);
    EXPECT_EQ(rated.out.Circuits, 5.5);
    EXPECT_EQ(rated.out.TotCap, -1);
}

TEST_F(CoilEntryTest, EspOutsideTheFanBandsInformsAndGoesOn) {
    CoilInput in = fixtures::YardstickInput();
    in.Series = "QDRU";
    in.ESP = 250; // above every QDRU band
    in.FilterMedia = "Nylon";
    const Rated rated = Cool(in, 400);
    EXPECT_EQ(notifier_.messages,
              (std::vector<std::string>{std::string(kCheckEspMessage), std::string(kCheckEspMessage)}));
    // The calculation goes on with the zero air flow of the look-up: no capacity, no leaving state.
    EXPECT_EQ(rated.out.AirFlow, 0);
    EXPECT_EQ(rated.out.Error, kCoilNoLeavingState);
}

TEST_F(CoilEntryTest, SuccessLeavesTheFlagAlone) {
    for (bool flag : {true, false}) {
        Rated rated{fixtures::YardstickInput(), {}, flag};
        rated.out.AirFlow = 400;
        CalcCoolingCoil(Environment(), rated.in, rated.out, rated.ok);
        EXPECT_EQ(rated.out.Error, kCoilOk);
        EXPECT_EQ(rated.ok, flag);
    }
}

TEST(FilterPressureDropTest, FaceVelocityInMetresPerSecond) {
    // 400 cfm through 2 ft²: 200 ft/min = 1.016 m/s; (1.016 / 2)^1.8 x 24.
    EXPECT_NEAR(FilterPressureDrop(400, 2, 24), 7.091954225609623, 1e-12);
}

} // namespace
} // namespace selvane::engine
