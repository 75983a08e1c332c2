/*
 * Runs the engine on the shipped database and checks that its tables give known results for moist
 * air, unit conversion and fan look-up. The tables are loaded once for the suite into statics that
 * the tests only read. The expected values are independent figures or plain conditions such as an
 * air flow above zero.
 */
#include "engine/air/MoistAirState.h"
#include "engine/conversion/UnitConversion.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/fan/FanData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::engine;

namespace {

// Keeps each message as its own string, since a view may not outlive the call, so that a test can
// assert that none came.
class Recorder : public Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

class ShippedEngineeringData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db::Connection connection = OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
        enthalpy_ = LoadEnthalpyTable(connection);
        conversions_ = LoadConversionTable(connection);
        fans_ = LoadFanTables(connection);
    }
    static inline EnthalpyTable enthalpy_;
    static inline ConversionTable conversions_;
    static inline FanTables fans_;
};

// 80 °F dry bulb, 67 °F wet bulb at sea level: 31.5 Btu/lb, 51 % (ASHRAE psychrometric chart no. 1).
TEST_F(ShippedEngineeringData, EnthalpyTableGivesTheChartState) {
    const AirState state = PsychroState(enthalpy_, 80, 67, 0, 0, 0);
    ASSERT_EQ(state.Error, 0);
    EXPECT_NEAR(state.Enthalpy, 31.5, 0.2);
    EXPECT_NEAR(state.RH, 51.0, 1.0);
    // The way back: the enthalpy just found must lead to the wet bulb it was computed from.
    EXPECT_NEAR(WetBulbFromEnthalpy(enthalpy_, state.Enthalpy, 0), 67.0, 0.01);
}

TEST_F(ShippedEngineeringData, ConversionTableServesTheEngineCaptions) {
    struct Pair {
        double value;
        const char* from;
        const char* to;
        double expected;
    };
    // "Ft" to "ft" is no identity because the letter case differs, so the database must hold a row
    // for it.
    for (const Pair& p :
         {Pair{25, "°C", "°F", 77}, Pair{1000, "Ft", "ft", 1000}, Pair{1000, "ft", "m", 304.8},
          Pair{1, "in.wg", "Pa", 249.0889}, Pair{1, "kW", "Btuh", 3412.142}, Pair{100, "L/s", "cfm", 211.888},
          Pair{25.4, "mm", "inch", 1}}) {
        bool found = false;
        // Within 0.1 %: for 1 kW that is about 3.4 Btuh either side of 3412.142.
        EXPECT_NEAR(UnitConvert(conversions_, p.value, p.from, p.to, &found), p.expected, 1e-3 * p.expected)
            << p.from << " -> " << p.to;
        EXPECT_TRUE(found) << p.from << " -> " << p.to;
    }
}

TEST_F(ShippedEngineeringData, FanLookUpFindsItsRowsAcrossTheBands) {
    Recorder notifier;
    // The speed goes in and out: "Medium" comes back as "mid". It is therefore assigned anew
    // before each look-up.
    std::string speed = "Medium";
    const FanPoint qbra = GetFanData(fans_, "QBRA", "08", 3, speed, true, 45, "CB", notifier);
    EXPECT_EQ(speed, "mid");
    EXPECT_GT(qbra.airflow, 0);
    EXPECT_GT(qbra.rpm, 0);
    speed = "Low";
    EXPECT_GT(GetFanData(fans_, "QDRU", "16", 4, speed, true, 180, "CB", notifier).airflow, 0);
    speed = "High";
    EXPECT_GT(GetFanData(fans_, "KRVE", "12", 0, speed, true, 0, "CC", notifier).airflow, 0);
    // The three look-ups share one notifier, so this covers them all.
    EXPECT_TRUE(notifier.messages.empty());
}

} // namespace
