#pragma once
// A program folder with a small engineering database FCU.dta and product database FCU.dat: the schema
// files of data/ plus the rows below (the shared program folder fixture builds them with plain SQLite, so
// that the code under test plays no part in building them). Values are chosen so that a test can work out
// what the search must show:
//
// - Fan air flow (Fandata, cfm): 100 x size number at High, 85 x at mid, 70 x at Low for 3 rows, 5 % less
//   per row above 3, 20 cfm more for the DC motor, 1 cfm less per Pa of ESP (a straight line, so the
//   quadratic through the grid points gives it exactly). QBRA 04, 06, 08, QDRU 08, 10 and ZOLT 08.
// - Coil rows: QBRA 04, 06, 08 and QDRU 08, 10 and ZOLT 08 in fcustandard and fcudc; the other sizes of
//   the loops have none. fcudc's QBRA 04 and 08 have 2 circuits in their 3-row field (fcustandard 3 and 4).
// - Factors 1 for every size with coil rows, except QBRA 08, which has none.
// - KRVE HW: KData of 03, 04, 06, 08 (High 330, 420, 600, 780 cfm; Medium 80 %, Low 65 %); KStandard and
//   KDC rows of 03, 04, 06 only (08 has none). Catalogue (TREM) at entering water 45 °F, steps 8 to 16,
//   for models 19 (03) and 20 (04); model 21 (06) only at step 8. Total capacity at 80/67 °F:
//   kTremTotal[model] x (1 - 0.03 x (step - 10)), sensible 75 % of it. CFAC: High 1/1, Medium 0.9/0.88,
//   Low 0.8/0.75. CEF: CVF 2 for every model.
// - Models prices: QBRA ST CB rows 3, 4, A at 50 Hz and row 3 at 60 Hz; QDRU ST CB rows 3, 4, A, B at
//   50 Hz with no price for size 10; QBRA DC CB row 3 at 50 Hz; KRVE ST HW at 50 and 60 Hz. ModelsEU
//   (region E): QBRA ST CB row 3 and KRVE ST HW at 50 Hz.

#include "engine/air/Psychrometrics.h"
#include "selection/rating/RatingData.h"
#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace selvane::selection::testing {

// Fixture fan air flow (cfm).
inline double FixtureAirFlow(int size, const std::string& speed, int rows, bool standardMotor, double espPa) {
    const double perSize = speed == "High" ? 100 : speed == "Low" ? 70 : 85;
    return perSize * size * (1 - 0.05 * (rows - 3)) + (standardMotor ? 0 : 20) - espPa;
}

// KRVE High air flow by size and the catalogue total at 80/67 °F, step 10 °F, by model number.
inline const std::map<std::string, int> kKrveHighAirFlow{{"03", 330}, {"04", 420}, {"06", 600}, {"08", 780}};
inline const std::map<int, double> kTremTotal{{19, 6000}, {20, 8000}, {21, 11000}};

// Catalogue total capacity (Btu/h) of a model at a step and air point; the sensible is 75 % of it.
inline double TremTotal(int model, int step, double wetBulb) {
    return kTremTotal.at(model) * (1 - 0.03 * (step - 10)) * (1 + 0.04 * (wetBulb - 67));
}

inline constexpr int kHwSeriesCode = 5;

class SearchDatabase : public selvane::testing::ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        BuildDatabase("FCU.dta");
        RunOn("FCU.dta", EngineeringRows());
        BuildDatabase("FCU.dat");
        RunOn("FCU.dat", ProductRows());
    }
    void TearDown() override {
        data_.reset();
        ProgramFolderFixture::TearDown();
    }

    // The loaded tables and connections, as a window loads them once.
    RatingData& Data() {
        if (!data_)
            data_ = std::make_unique<RatingData>(LoadRatingData(ProgramFolder()));
        return *data_;
    }

private:
    static double SaturatedEnthalpy(double t) {
        const double pws = engine::SatPressure(t);
        const double ws = 0.621945 * pws / (14.696 - pws);
        return 0.240 * t + ws * (1061.0 + 0.444 * t);
    }

    static std::string EngineeringRows() {
        std::ostringstream sql;
        sql.precision(12);
        // Conversions of the International captions the tests use.
        sql << "INSERT INTO tblConv VALUES ('cfm','L/s',0.4719474432),('L/s','cfm',2.118880003),"
               "('Btuh','kW',0.0002930710702),('kW','Btuh',3412.141633),('USgpm','L/s',0.0630901964),"
               "('L/s','USgpm',15.85032314),('ft.wg','kPa',2.98906692),('kPa','ft.wg',0.3345526),"
               "('°F','°C',1),('°C','°F',1),('Ft','ft',1),('ft','Ft',1),('m','Ft',3.280839895),"
               "('m','ft',3.280839895),('Pa','in.wg',0.004014630921),('in.wg','Pa',249.0889);\n";
        for (int i = 0; i < 66; ++i)
            sql << "INSERT INTO tblEnthalpy VALUES (" << 30 + i << ", " << SaturatedEnthalpy(30 + i)
                << ");\n";
        struct Coil {
            const char* series;
            const char* size;
            double height, length, circuits3, circuits4, dcCircuits3;
            bool factors;
        };
        const Coil coils[] = {{"QBRA", "04", 8, 23, 3, 4, 2, true},  {"QBRA", "06", 8, 35, 3, 4, 3, true},
                              {"QBRA", "08", 8, 46, 4, 8, 2, false}, {"QDRU", "08", 12, 30, 4, 6, 4, true},
                              {"QDRU", "10", 12, 38, 4, 6, 4, true}, {"ZOLT", "08", 12, 30, 4, 6, 4, true}};
        for (const Coil& c : coils) {
            sql << "INSERT INTO fcustandard VALUES ('" << c.series << "'," << c.height << "," << c.length
                << ",'" << c.size << "',0,12," << c.circuits3 << "," << c.circuits4 << ",1);\n";
            sql << "INSERT INTO fcudc VALUES ('" << c.series << "'," << c.height << "," << c.length << ",'"
                << c.size << "',0,12," << c.dcCircuits3 << "," << c.circuits4 << ",1);\n";
            const bool qbra = std::string(c.series) == "QBRA";
            for (const char* speed : {"High", "mid", "Low"}) {
                if (c.factors)
                    sql << "INSERT INTO Factors VALUES ('" << c.series << "','CB','" << c.size << "','"
                        << speed << "',1,1,1,1,1,1,1,1,1);\n";
                for (int rows : {3, 4, 5}) {
                    for (bool standard : {true, false}) {
                        for (int esp : qbra ? std::vector<int>{0, 30, 60} : std::vector<int>{20, 40, 60}) {
                            sql << "INSERT INTO Fandata VALUES ('" << c.series << "','" << c.size << "','"
                                << speed << "'," << rows << ",'" << (standard ? "STANDARD" : "DC") << "',"
                                << esp << "," << FixtureAirFlow(std::stoi(c.size), speed, rows, standard, esp)
                                << ",0.05,'1200');\n";
                        }
                    }
                }
            }
        }
        for (const auto& [size, high] : kKrveHighAirFlow) {
            for (const auto& [speed, share] :
                 std::vector<std::pair<std::string, double>>{{"High", 1.0}, {"Medium", 0.8}, {"Low", 0.65}}) {
                for (const char* type : {"STANDARD", "DC"})
                    sql << "INSERT INTO KData VALUES ('HW','" << size << "','" << speed << "','" << type
                        << "'," << high * share << ",40);\n";
                sql << "INSERT INTO Factors VALUES ('KRVE','HW','" << size << "','"
                    << (speed == "Medium" ? "mid" : speed) << "',1,1,1,1,1,1,1,1,1);\n";
            }
            if (size != "08") {
                const double length = high / 18.0;
                sql << "INSERT INTO KStandard VALUES ('HW','" << size << "',8," << length << ",2,2);\n";
                sql << "INSERT INTO KDC VALUES ('HW','" << size << "',8," << length << ",2,2);\n";
            }
        }
        return sql.str();
    }

    static std::string ProductRows() {
        std::ostringstream sql;
        sql.precision(12);
        // Models and ModelsEU: sizes 02 to 14 in columns "02" to "14", then 16, 18, 20, 09, 24, 30, 36, row,
        // Hz.
        const auto prices = [&](const char* table, const char* series, const char* type, const char* range,
                                double base, const char* row, int hz, bool noSize10) {
            sql << "INSERT INTO " << table << " VALUES ('" << series << "','" << type << "','" << range
                << "'";
            for (int i = 0; i < 17; ++i)
                sql << "," << ((noSize10 && i == 7) ? std::string("NULL") : std::to_string(base + 10 * i));
            sql << ",'" << row << "'," << hz << ");\n";
        };
        const auto models = [&](const char* series, const char* type, const char* range, double base,
                                const char* row, int hz, bool noSize10) {
            prices("Models", series, type, range, base, row, hz, noSize10);
        };
        models("QBRA", "ST", "CB", 400, "3", 50, false);
        models("QBRA", "ST", "CB", 500, "4", 50, false);
        models("QBRA", "ST", "CB", 600, "A", 50, false);
        models("QBRA", "ST", "CB", 700, "3", 60, false);
        models("QBRA", "DC", "CB", 800, "3", 50, false);
        models("QDRU", "ST", "CB", 1000, "3", 50, true);
        models("QDRU", "ST", "CB", 1100, "4", 50, true);
        models("QDRU", "ST", "CB", 1200, "A", 50, true);
        models("QDRU", "ST", "CB", 1300, "B", 50, true);
        models("KRVE", "ST", "HW", 300, "", 50, false);
        models("KRVE", "ST", "HW", 350, "", 60, false);
        prices("ModelsEU", "QBRA", "ST", "CB", 370, "3", 50, false);
        prices("ModelsEU", "KRVE", "ST", "HW", 280, "", 50, false);

        for (const auto& [model, total] : kTremTotal) {
            const std::string size = model == 19 ? "03" : model == 20 ? "04" : "06";
            const int flowKey = kKrveHighAirFlow.at(size);
            for (int step : model == 21 ? std::vector<int>{8} : std::vector<int>{8, 10, 12, 14, 16}) {
                for (const auto& [dry, wet] :
                     std::vector<std::pair<int, int>>{{75, 63}, {80, 67}, {85, 71}}) {
                    const double tc = TremTotal(model, step, wet);
                    sql << "INSERT INTO TREM VALUES (" << model << ",45.0," << step << "," << kHwSeriesCode
                        << "," << wet << "," << dry << "," << flowKey << "," << tc << "," << 0.75 * tc
                        << ");\n";
                }
            }
            for (const auto& [code, tH, sH] :
                 std::vector<std::tuple<int, double, double>>{{3, 1, 1}, {2, 0.9, 0.88}, {1, 0.8, 0.75}})
                sql << "INSERT INTO CFAC VALUES (" << model << "," << code << "," << tH << "," << sH
                    << ");\n";
            sql << "INSERT INTO CEF VALUES (" << model << ",3,2);\n";
        }
        for (int i = 0; i <= 300; ++i) {
            const double wetBulb = 50 + i / 10.0;
            sql << "INSERT INTO enthalphy VALUES (" << wetBulb << "," << SaturatedEnthalpy(wetBulb) << ");\n";
        }
        return sql.str();
    }

    std::unique_ptr<RatingData> data_;
};

} // namespace selvane::selection::testing
