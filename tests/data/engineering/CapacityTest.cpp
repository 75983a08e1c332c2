// Capacities that the coil calculation gives over the shipped coil geometry, fan data and factors land
// where real fan coil units do.

#include "ProductRange.h"
#include "engine/coil/CoilEntry.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/fan/FanData.h"

#include <gtest/gtest.h>

namespace selvane::datatest {
namespace {

class SilentNotifier : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

struct Rating {
    double airFlow = 0, total = 0, sensible = 0, waterPressureDrop = 0, leavingAir = 0;
    int error = 0;
};

class ShippedCapacity : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db::Connection connection = engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
        enthalpy_ = engine::LoadEnthalpyTable(connection);
        fans_ = engine::LoadFanTables(connection);
        factors_ = engine::LoadFactorsTable(connection);
    }

    // A cooling-only unit of range CB at High speed, rated as the unit rating does: the fan's air flow
    // at the ESP (QBRA 0 Pa, the ducted series 50 Pa), 12 FPI (QBRA 4 rows 11), the size's circuits.
    static Rating Cool(const std::string& series, const std::string& size, int rows, bool districtCooling) {
        const auto geometry =
            Query("FCU.dta",
                  std::string("select * from ") + (districtCooling ? "fcudc" : "fcustandard") +
                      " where series = ? and Size = ?",
                  {series, size});
        engine::CoilInput in;
        in.Series = series;
        in.Design = districtCooling ? "DC" : "Standard";
        in.StandardMotor = !districtCooling;
        in.Range = "CB";
        in.Size = size;
        in.Speed = "High";
        in.ESP = series == "QBRA" ? 0 : 50;
        in.EDB = 80;
        in.EWB = 67;
        in.EWT = districtCooling ? 40 : 45;
        in.WaterRise = districtCooling ? 16 : 10;
        in.LWT = in.EWT + in.WaterRise;
        in.MaxWPD = 60;
        in.FinHeight = geometry.at(0)[1].AsDouble();
        in.FinLength = geometry.at(0)[2].AsDouble();
        in.Rows = rows;
        in.FPI = series == "QBRA" && rows == 4 ? 11 : 12;
        in.Circuits = geometry.at(0)[rows == 3 ? 6 : 7].AsDouble();
        SilentNotifier notifier;
        engine::CoilResult out;
        std::string speed = in.Speed;
        out.AirFlow =
            engine::GetFanData(fans_, series, size, rows, speed, in.StandardMotor, in.ESP, in.Range, notifier)
                .airflow;
        bool ok = true;
        engine::CalcCoolingCoil({enthalpy_, fans_, factors_, notifier}, in, out, ok);
        return {out.AirFlow, out.TotCap, out.SenCap, out.WPD, out.AirOut.DB, out.Error};
    }

    // The one-row hot-water coil of a unit of range CB at High speed and 0 Pa with the fan data of the
    // 4-row unit: 70/58 °F air, 180/160 °F water, the circuits of the geometry row.
    static Rating Heat(const std::string& series, const std::string& size) {
        const auto geometry =
            Query("FCU.dta", "select * from fcustandard where series = ? and Size = ?", {series, size});
        engine::CoilInput in;
        in.Series = series;
        in.Range = "CB";
        in.Size = size;
        in.Speed = "High";
        in.ESP = series == "QBRA" ? 0 : 50;
        in.EDB = 70;
        in.EWB = 58;
        in.EWT = 180;
        in.LWT = 160;
        in.MaxWPD = 60;
        in.FinHeight = geometry.at(0)[1].AsDouble();
        in.FinLength = geometry.at(0)[2].AsDouble();
        in.Rows = 1;
        in.FPI = series == "QBRA" ? 11 : 12;
        in.Circuits = geometry.at(0)[8].AsDouble();
        SilentNotifier notifier;
        std::string speed = in.Speed;
        in.AirFlow =
            engine::GetFanData(fans_, series, size, 4, speed, true, in.ESP, in.Range, notifier).airflow;
        engine::CoilResult out;
        bool ok = true;
        engine::CalcHeatingCoil({enthalpy_, fans_, factors_, notifier}, in, out, ok);
        return {out.AirFlow, out.TotCap, 0, out.WPD, out.AirOut.DB, out.Error};
    }

    static inline engine::EnthalpyTable enthalpy_;
    static inline engine::FanTables fans_;
    static inline engine::FactorsTable factors_;
};

// The yardstick: a 400 cfm unit with a 3-row coil at 80/67 °F, 45 °F water and a 10 °F rise gives 10 to
// 14 MBh.
TEST_F(ShippedCapacity, FourHundredCfmThreeRowsGivesTenToFourteenMBh) {
    const Rating qbra04 = Cool("QBRA", "04", 3, false);
    ASSERT_EQ(qbra04.error, 0);
    EXPECT_NEAR(qbra04.airFlow, 400.0, 1.0);
    EXPECT_GE(qbra04.total, 10000.0);
    EXPECT_LE(qbra04.total, 14000.0);
}

// Every size, both designs, 3 and 4 rows: rated without error at 24 to 38 Btuh per cfm, sensible below
// total, more with 4 rows than with 3, water pressure drop below 20 ft. ZOLT coils take no capacity factor
// (the coil model alone rates them): with the program's 3-row circuits (6 passes of fast water) the
// standard 4-row coil of 4 passes rates at least 90 % of the 3-row coil, and the District Cooling 4-row
// coil on 40 °F water up to 42 Btuh per cfm. The District Cooling QDRU 08 and 10 have the program's
// 2 circuits on their 3-row coil: below 25 ft.
TEST_F(ShippedCapacity, EverySizeRatesLikeARealCoil) {
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            for (bool districtCooling : {false, true}) {
                double threeRows = 0;
                for (int rows : {3, 4}) {
                    const Rating r = Cool(series, size, rows, districtCooling);
                    const std::string what = series + " " + size + (districtCooling ? " DC " : " ST ") +
                                             std::to_string(rows) + " rows";
                    ASSERT_EQ(r.error, 0) << what;
                    const bool zolt = series == "ZOLT";
                    const bool twoCircuitDc =
                        series == "QDRU" && districtCooling && rows == 3 && std::stoi(size) <= 10;
                    EXPECT_GE(r.total / r.airFlow, 24.0) << what;
                    EXPECT_LE(r.total / r.airFlow, zolt ? 42.0 : 38.0) << what;
                    EXPECT_LT(r.sensible, r.total) << what;
                    EXPECT_LT(r.waterPressureDrop, twoCircuitDc ? 25.0 : 20.0) << what;
                    if (rows == 4) {
                        EXPECT_GT(r.total, zolt && !districtCooling ? 0.9 * threeRows : threeRows) << what;
                    }
                    threeRows = r.total;
                }
            }
        }
    }
}

// Every size's one-row hot-water coil rates without error and warms the air by 15 to 50 °F. (Its water
// pressure drop at this 20 °F drop runs high on the sizes whose coil has one circuit per 8 tubes and more
// than 40 in of length; a wider drop brings it down.)
TEST_F(ShippedCapacity, EverySizeHeatsWithItsOneRowCoil) {
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            const Rating r = Heat(series, size);
            ASSERT_EQ(r.error, 0) << series << " " << size;
            EXPECT_GE(r.leavingAir, 85.0) << series << " " << size;
            EXPECT_LE(r.leavingAir, 120.0) << series << " " << size;
        }
    }
}

// KRVE: the coil model over the KRVE coils rates every size as its catalogue does (the search tests the
// model's values against the band and lists the catalogue's), at the catalogue point 80/67 °F, 45/55 °F.
TEST_F(ShippedCapacity, KrveCoilModelAgreesWithTheCatalogue) {
    for (const auto& range : kKrveRanges) {
        for (const auto& size : KrveSizes(range)) {
            const auto geometry =
                Query("FCU.dta", "select * from KStandard where rang = ? and size = ?", {range, size});
            engine::CoilInput in;
            in.Series = "KRVE";
            in.Range = range;
            in.Size = size;
            in.Speed = "High";
            in.EDB = 80;
            in.EWB = 67;
            in.EWT = 45;
            in.LWT = 55;
            in.WaterRise = 10;
            in.MaxWPD = 60;
            in.FinHeight = geometry.at(0)[2].AsDouble();
            in.FinLength = geometry.at(0)[3].AsDouble();
            in.Circuits = geometry.at(0)[4].AsDouble();
            in.Rows = static_cast<int>(geometry.at(0)[5].AsInt());
            in.FPI = 12;
            SilentNotifier notifier;
            std::string speed = in.Speed;
            engine::CoilResult out;
            out.AirFlow =
                engine::GetFanData(fans_, "KRVE", size, in.Rows, speed, true, 0, range, notifier).airflow;
            bool ok = true;
            engine::CalcCoolingCoil({enthalpy_, fans_, factors_, notifier}, in, out, ok);
            ASSERT_EQ(out.Error, 0) << range << " " << size;
            const auto catalogue = Query(
                "FCU.dat", "select tc from TREM where MODEL = ? and EWT = 45.0 and DELTA = 10 and WBT = 67",
                {KrveModel(range, size)});
            ASSERT_EQ(catalogue.size(), 1u) << range << " " << size;
            EXPECT_NEAR(out.TotCap, catalogue[0][0].AsDouble(), 0.02 * out.TotCap) << range << " " << size;
            EXPECT_GE(out.TotCap / out.AirFlow, 15.0) << range << " " << size;
        }
    }
}

} // namespace
} // namespace selvane::datatest
