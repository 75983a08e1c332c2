// Every QBRA size of the shipped engineering database rated as the unit rating rates it: cooling with the
// 3-row (12 FPI) and 4-row (11 FPI) coils at the three fan speeds, 80/67 °F air and 45/55 °F water, range CB
// at 0 Pa, and the one-row heating coil. Each calculation must succeed, and capacity must rise with the
// fan speed, with the rows and with the size.

#include "engine/coil/CoilEntry.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/fan/FanData.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvane::engine {
namespace {

// Drops the messages of the fan look-up and the coil calculations, which need a notifier to run.
// These tests judge by error code and numbers alone.
class SilentNotifier : public Notifier {
public:
    void Inform(std::string_view) override {}
};

// The part of an fcustandard row that the coil inputs take. The circuit counts go by the depth of
// the coil: circuits3 for three rows, circuits4 for four and circuits1 for the one-row heating
// coil.
struct Geometry {
    std::string size;
    double finHeight = 0, finLength = 0, circuits3 = 0, circuits4 = 0, circuits1 = 0;
};

// Holds the database tables as statics filled once for the suite. The tests only read them, so
// they can run in either order.
class ShippedCoilData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db::Connection connection = OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
        enthalpy_ = LoadEnthalpyTable(connection);
        fans_ = LoadFanTables(connection);
        factors_ = LoadFactorsTable(connection);
        db::Recordset rows;
        // The order matters: the cooling test compares each size with the one before it.
        rows.Open(connection, "Select * From fcustandard Where series = 'QBRA' Order By Size");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // Apart from the size, the columns are read by position and land in Geometry in the
            // order of its members. A change in the column order of fcustandard or in the members
            // must be followed here.
            geometry_.push_back({rows.Field("Size").AsText(), rows.Field(1).AsDouble(),
                                 rows.Field(2).AsDouble(), rows.Field(6).AsDouble(), rows.Field(7).AsDouble(),
                                 rows.Field(8).AsDouble()});
        }
    }

    // Cooling at a speed: the fan's air flow at 0 Pa goes into CoilResult::AirFlow, as the rating does.
    static CoilResult Cool(const Geometry& coil, int rows, const char* speed) {
        CoilInput in;
        in.Series = "QBRA";
        in.Range = "CB";
        in.Size = coil.size;
        in.Speed = speed;
        in.EDB = 80;
        in.EWB = 67;
        in.EWT = 45;
        in.LWT = 55;
        // The same 10 °F as LWT - EWT = 55 - 45, and the rise that the water-side check of the
        // cooling test multiplies by.
        in.WaterRise = 10;
        in.MaxWPD = 60;
        in.FinHeight = coil.finHeight;
        in.FinLength = coil.finLength;
        in.Rows = rows;
        in.FPI = rows == 3 ? 12 : 11;
        in.Circuits = rows == 3 ? coil.circuits3 : coil.circuits4;
        SilentNotifier notifier;
        CoilResult out;
        // GetFanData takes the speed by reference and can rewrite it, so it gets a copy and
        // in.Speed keeps the caller's text.
        std::string fanSpeed = speed;
        out.AirFlow =
            GetFanData(fans_, in.Series, in.Size, rows, fanSpeed, true, 0, in.Range, notifier).airflow;
        // CalcCoolingCoil needs the flag, but it is not handed on; callers look at out.Error.
        bool ok = true;
        CalcCoolingCoil({enthalpy_, fans_, factors_, notifier}, in, out, ok);
        return out;
    }

    static inline EnthalpyTable enthalpy_;
    static inline FanTables fans_;
    static inline FactorsTable factors_;
    static inline std::vector<Geometry> geometry_;
};

TEST_F(ShippedCoilData, EveryQbraSizeRatesInCooling) {
    // Without this count an empty query result would let the loop pass with nothing rated.
    ASSERT_EQ(geometry_.size(), 10u);
    // Starting from 0 makes the first comparison demand a capacity above zero.
    double previousSize = 0;
    for (const Geometry& coil : geometry_) {
        for (int rows : {3, 4}) {
            double previousSpeed = 0;
            for (const char* speed : {"Low", "Medium", "High"}) {
                const CoilResult out = Cool(coil, rows, speed);
                // Stops the test here, so the comparisons below do not run on the numbers of a
                // failed calculation.
                ASSERT_EQ(out.Error, kCoilOk)
                    << coil.size << " " << rows << " rows " << speed << ": " << CoilErrorText(out.Error);
                EXPECT_GT(out.TotCap, previousSpeed) << coil.size << " " << rows << " rows " << speed;
                EXPECT_LE(out.SenCap, out.TotCap) << coil.size << " " << rows << " rows " << speed;
                // Water side: Q = 500 x gpm x 10, so 12000 Btuh would need 2.4 US gpm. The
                // tolerance is one millionth of the capacity.
                EXPECT_NEAR(500 * out.FlowRate * 10, out.TotCap, 1e-6 * out.TotCap);
                previousSpeed = out.TotCap;
            }
        }
        const double high = Cool(coil, 3, "High").TotCap;
        EXPECT_GT(Cool(coil, 4, "High").TotCap, high) << coil.size;
        EXPECT_GT(high, previousSize) << coil.size;
        previousSize = high;
    }
}

TEST_F(ShippedCoilData, EveryQbraSizeRatesItsHeatingCoil) {
    for (const Geometry& coil : geometry_) {
        CoilInput in;
        in.Series = "QBRA";
        in.Range = "CB";
        in.Size = coil.size;
        in.Speed = "High";
        in.EDB = 70;
        in.EWB = 58;
        in.EWT = 180;
        in.LWT = 160;
        in.MaxWPD = 60;
        in.FinHeight = coil.finHeight;
        in.FinLength = coil.finLength;
        in.Rows = 1;
        in.FPI = 11;
        in.Circuits = coil.circuits1;
        SilentNotifier notifier;
        std::string speed = in.Speed;
        // Here the air flow goes into the input, whereas Cool puts it into the result. The look-up
        // is made with 4 rows, not with the single row of the heating coil.
        in.AirFlow = GetFanData(fans_, in.Series, in.Size, 4, speed, true, 0, in.Range, notifier).airflow;
        CoilResult out;
        bool ok = true;
        CalcHeatingCoil({enthalpy_, fans_, factors_, notifier}, in, out, ok);
        ASSERT_EQ(out.Error, kCoilOk) << coil.size << ": " << CoilErrorText(out.Error);
        EXPECT_GT(out.AirOut.DB, 70) << coil.size;
        // The water drops by EWT - LWT = 180 - 160 = 20 °F.
        EXPECT_NEAR(500 * out.FlowRate * 20, out.TotCap, 1e-6 * out.TotCap);
    }
}

} // namespace
} // namespace selvane::engine
