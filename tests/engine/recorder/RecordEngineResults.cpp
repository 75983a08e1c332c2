// Records the engine results that the regression tests compare against (tests/fixtures/Recorded*.csv):
//   record_engine_results <program folder> <fixtures folder>
// Run it only to accept new results on purpose; the tests never write these tables.
//
// The coil table rates every coil of the engineering database of the program folder (fcustandard, fcudc,
// KStandard, KDC) as the search and the rating do, then a grid of conditions around a few of them. Each
// row keeps all of its inputs: geometry, conditions, the fan's air flow at the row's speed and ESP and the
// row's Factors, so that the table stays valid when the demo data changes. The moist-air table is a grid
// of dry bulb, relative humidity, humidity and altitude. Both use the enthalpy table recorded beside them.

#include "engine/air/EnthalpyTable.h"
#include "engine/coil/CoilFactors.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/fan/FanData.h"
#include "engine/fan/FanTables.h"
#include "platform/db/Database.h"
#include "tests/engine/fixtures/RecordedAirCase.h"
#include "tests/engine/fixtures/RecordedCoilCase.h"

#include <functional>
#include <iostream>

using namespace selvane;
using namespace selvane::engine;
using namespace selvane::engine::fixtures;

namespace {

// Swallows the messages GetFanData sends while it looks up a fan. The recorder needs none of them:
// a coil without fan data is known by the exception that InputRow catches.
class Silent : public Notifier {
public:
    void Inform(std::string_view) override {}
};

// The lookup tables InputRow reads for every coil. main fills them by position, so the order of
// the two fields must match the order of its two load calls.
struct Demo {
    FanTables fans;
    FactorsTable factors;
};

struct Coil {
    // Either "cool" or "heat". InputRow tests for "heat" alone and takes any other text as
    // cooling.
    std::string kind = "cool";
    CoilInput in;
    double unitAirFlow = 0; // 0: the fan's air flow
};

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// The input columns of a coil, with the fan's air flow and the Factors of the demo data. Empty when the
// demo data has no fan for it.
RecordedRow InputRow(const Demo& demo, const Coil& coil, int number) {
    const CoilInput& in = coil.in;
    Silent silent;
    std::string speed = in.Speed;
    // A one-row heating coil takes the fan data of the four-row unit; any other coil looks up its
    // own row count. A heating coil with Rows 1 asks for 4 and one with Rows 3 asks for 3, while a
    // cooling coil changed to Rows 1 still asks for 1.
    const int fanRows = coil.kind == "heat" && in.Rows == 1 ? 4 : in.Rows;
    double fanAirFlow = 0;
    try {
        fanAirFlow = GetFanData(demo.fans, in.Series, in.Size, fanRows, speed, in.StandardMotor, in.ESP,
                                in.Range, silent)
                         .airflow;
    } catch (const std::exception&) {
        // The empty row is the sign for CoilTable to leave the coil out. Many grid conditions
        // change the rows, range or ESP, so a failed lookup here is an expected outcome and does
        // not stop the run.
        return {};
    }
    // QBRA takes its Factors from range CB whatever its own range is, so a QBRA coil that the grid
    // moves to CE is recorded with Range CE and the CB Factors.
    const FactorsRow* factors =
        demo.factors.Find(in.Series, in.Series == "QBRA" ? "CB" : in.Range, in.Size, speed);
    // A coil without a Factors row is still recorded, with the values of an empty FactorsRow. Only
    // missing fan data drops a coil.
    const FactorsRow none{};
    const FactorsRow& f = factors ? *factors : none;
    RecordedRow row;
    row["Case"] = std::to_string(number);
    row["Kind"] = coil.kind;
    row["Series"] = in.Series;
    row["Design"] = in.Design;
    row["Range"] = in.Range;
    row["StandardMotor"] = Flag(in.StandardMotor);
    row["Size"] = in.Size;
    row["Speed"] = in.Speed;
    row["ESP"] = NumberText(in.ESP);
    row["TargetCapacity"] = NumberText(in.TargetCapacity);
    row["TargetSensible"] = NumberText(in.TargetSensible);
    row["EDB"] = NumberText(in.EDB);
    row["EWB"] = NumberText(in.EWB);
    row["RH"] = NumberText(in.RH);
    row["TargetLWB"] = NumberText(in.TargetLWB);
    row["EWT"] = NumberText(in.EWT);
    row["LWT"] = NumberText(in.LWT);
    row["WaterRise"] = NumberText(in.WaterRise);
    row["FlowRate"] = NumberText(in.FlowRate);
    row["Tube"] = in.Tube;
    row["Fin"] = in.Fin;
    row["Altitude"] = NumberText(in.Altitude);
    row["MaxWPD"] = NumberText(in.MaxWPD);
    // Heating rows carry their air flow here, the coil's own or, when that is 0, the fan's.
    // Cooling rows record 0 and have their air flow in UnitAirFlow and FanAirFlow below.
    row["AirFlow"] = NumberText(coil.kind == "heat" ? (in.AirFlow != 0 ? in.AirFlow : fanAirFlow) : 0);
    row["FinHeight"] = NumberText(in.FinHeight);
    row["FinLength"] = NumberText(in.FinLength);
    row["Rows"] = std::to_string(in.Rows);
    row["FPI"] = std::to_string(in.FPI);
    row["Circuiting"] = in.Circuiting;
    row["Circuits"] = NumberText(in.Circuits);
    row["FilterMedia"] = in.FilterMedia;
    row["Coating"] = in.Coating;
    row["UnitAirFlow"] = NumberText(coil.unitAirFlow != 0 ? coil.unitAirFlow : fanAirFlow);
    row["FanAirFlow"] = NumberText(fanAirFlow);
    row["CS3"] = NumberText(f.CS3);
    row["CS4"] = NumberText(f.CS4);
    row["CD3"] = NumberText(f.CD3);
    row["CD4"] = NumberText(f.CD4);
    row["WS3"] = NumberText(f.WS3);
    row["WS4"] = NumberText(f.WS4);
    row["WSA"] = NumberText(f.WSA);
    row["WD3"] = NumberText(f.WD3);
    row["WD4"] = NumberText(f.WD4);
    return row;
}

// Builds the base cooling input of a coil: the geometry comes from the caller, the conditions are
// fixed here. Fields not set keep their CoilInput defaults, and the grids change them one by one.
CoilInput Cooling(const std::string& series, const std::string& range, const std::string& size, bool dc,
                  double finHeight, double finLength, int rows, int fpi, double circuits, const char* speed) {
    CoilInput in;
    in.Series = series;
    in.Range = range;
    in.Design = dc ? "DC" : "Standard";
    // The motor flag is the plain opposite of `dc`. GridCoils relies on it to tell a standard coil
    // from a DC coil of the same series and size.
    in.StandardMotor = !dc;
    in.Size = size;
    in.Speed = speed;
    in.ESP = series == "QDRU" || series == "ZOLT" ? 50 : 0;
    in.EDB = 80;
    in.EWB = 67;
    in.EWT = dc ? 40 : 45;
    in.LWT = dc ? 56 : 55;
    // Kept equal to the difference of the two water temperatures: 55 - 45 = 10 for a standard
    // unit, 56 - 40 = 16 for a DC unit. A change to either temperature has to bring this along.
    in.WaterRise = in.LWT - in.EWT;
    in.MaxWPD = 60;
    in.FinHeight = finHeight;
    in.FinLength = finLength;
    in.Rows = rows;
    in.FPI = fpi;
    in.Circuits = circuits;
    return in;
}

// Turns a cooling input into a heating one. It works on its own copy and leaves geometry, speed,
// ESP and motor as they were.
CoilInput Heating(CoilInput in) {
    in.EDB = 70;
    in.EWB = 58;
    in.EWT = 180;
    in.LWT = 160;
    // The rise set by Cooling (10 or 16) belongs to the chilled water replaced here. With it
    // cleared, the water side is given by 180 in and 160 out alone.
    in.WaterRise = 0;
    return in;
}

// Lists the coils in table order. A row of the fan coil tables gives six: three-row cooling at
// three speeds, four-row cooling, one-row heating, and heating with the three-row coil. A row of
// the K tables gives two. The order settles the Case numbers and which coil GridCoils finds first.
std::vector<Coil> DemoCoils(db::Connection& engineering) {
    std::vector<Coil> coils;
    for (const char* table : {"fcustandard", "fcudc"}) {
        const bool dc = std::string(table) == "fcudc";
        db::Recordset rows;
        rows.Open(engineering, std::string("Select * From ") + table);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const std::string series = rows.Field("series").AsText();
            const std::string size = rows.Field("Size").AsText();
            // Columns are read by position from a "Select *", so they depend on the column order
            // of the table: 1 and 2 are the fin height and length, 6, 7 and 8 the circuits of the
            // three-, four- and one-row coils.
            const double h = rows.Field(1).AsDouble(), l = rows.Field(2).AsDouble();
            const double c3 = rows.Field(6).AsDouble(), c4 = rows.Field(7).AsDouble(),
                         c1 = rows.Field(8).AsDouble();
            for (const char* speed : {"High", "Medium", "Low"})
                coils.push_back({"cool", Cooling(series, "CB", size, dc, h, l, 3, 12, c3, speed)});
            coils.push_back(
                {"cool", Cooling(series, "CB", size, dc, h, l, 4, series == "QBRA" ? 11 : 12, c4, "High")});
            coils.push_back({"heat", Heating(Cooling(series, "CB", size, dc, h, l, 1, 11, c1, "High"))});
            // The three-row cooling coil, with its own fins and circuits, run on hot water. Its
            // water is cooler than that of the one-row coil, 140 to 120, but the drop stays 20.
            CoilInput changeOver = Heating(Cooling(series, "CB", size, dc, h, l, 3, 12, c3, "High"));
            changeOver.EWT = 140;
            changeOver.LWT = 120;
            coils.push_back({"heat", changeOver});
        }
    }
    for (const char* table : {"KStandard", "KDC"}) {
        const bool dc = std::string(table) == "KDC";
        db::Recordset rows;
        rows.Open(engineering, std::string("Select * From ") + table);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            for (const char* speed : {"High", "Low"}) {
                // Here range, rows and circuits all come from the table. Circuits stand in column
                // 4 and rows in column 5, the reverse of the order in which Cooling takes them.
                coils.push_back(
                    {"cool",
                     Cooling("KRVE", rows.Field("rang").AsText(), rows.Field("size").AsText(), dc,
                             rows.Field(2).AsDouble(), rows.Field(3).AsDouble(),
                             static_cast<int>(rows.Field(5).AsInt()), 12, rows.Field(4).AsDouble(), speed)});
            }
        }
    }
    return coils;
}

using Change = std::function<void(CoilInput&)>;

// Variations of a base coil, one condition at a time and a few together.
std::vector<Coil> CoolingGrid(const Coil& base) {
    std::vector<Change> changes;
    for (const auto& air : {std::pair{75.0, 62.0},
                            {85.0, 70.0},
                            {90.0, 75.0},
                            {95.0, 78.0},
                            {72.0, 55.0},
                            {78.0, 65.0},
                            {100.0, 72.0},
                            {68.0, 60.0}}) {
        // The changes run only after these loops have ended, so they capture by value. Captured by
        // reference, `air` and `altitude` would be gone by then.
        for (double altitude : {0.0, 500.0, 2500.0, 5000.0, 6500.0})
            changes.push_back([=](CoilInput& in) {
                in.EDB = air.first;
                in.EWB = air.second;
                in.Altitude = altitude;
            });
    }
    for (double rh : {30.0, 50.0, 70.0})
        changes.push_back([=](CoilInput& in) {
            // Clearing the wet bulb leaves the relative humidity as the only measure of moisture
            // in the row.
            in.EWB = 0;
            in.RH = rh;
        });
    for (double altitude : {1000.0, 1750.0, 3000.0, 4000.0, 9000.0})
        changes.push_back([=](CoilInput& in) { in.Altitude = altitude; });
    for (double ewt : {40.0, 42.0, 48.0, 50.0})
        changes.push_back([=](CoilInput& in) {
            // Sets the rise to 10 whatever the base had. For the DC base, entering at 40 with a
            // rise of 16, the 40 case therefore still differs: it leaves at 50 instead of 56.
            in.EWT = ewt;
            in.LWT = ewt + 10;
            in.WaterRise = 10;
        });
    for (double rise : {5.0, 8.0, 12.0, 15.0, 30.0})
        changes.push_back([=](CoilInput& in) {
            // Counted from the base's own entering water, so a rise of 30 leaves at 75 for a
            // standard coil and at 70 for a DC coil.
            in.LWT = in.EWT + rise;
            in.WaterRise = rise;
        });
    changes.push_back([](CoilInput& in) {
        // Water leaving one degree below the entering air, 79 against 80, with no rise given
        // beside it.
        in.LWT = in.EDB - 1;
        in.WaterRise = 0;
    });
    for (double flow : {0.2, 0.5, 1.0, 2.0, 4.0, 8.0, 30.0})
        changes.push_back([=](CoilInput& in) {
            // With leaving temperature and rise both cleared, the flow rate is what fixes the
            // water side.
            in.LWT = 0;
            in.WaterRise = 0;
            in.FlowRate = flow;
        });
    for (const char* coating : {"Blue", "Gold", "Black", "Copper"})
        changes.push_back([=](CoilInput& in) { in.Coating = coating; });
    for (double target : {3000.0, 8000.0, 20000.0, 60000.0})
        changes.push_back([=](CoilInput& in) { in.TargetCapacity = target; });
    for (double lwb : {52.0, 55.0, 58.0, 60.0})
        changes.push_back([=](CoilInput& in) { in.TargetLWB = lwb; });
    for (double sensible : {1000.0, 3000.0, 6000.0, 30000.0})
        changes.push_back([=](CoilInput& in) { in.TargetSensible = sensible; });
    for (const char* media : {"Nylon", "Aluminum"}) {
        for (const char* range : {"CB", "CE"})
            changes.push_back([=](CoilInput& in) {
                in.FilterMedia = media;
                // KRVE keeps the range read from its own tables; CB and CE are tried on the other
                // series. The ESP of 30 replaces the base's 0 or 50, so InputRow looks up a
                // different fan point.
                in.Range = in.Series == "KRVE" ? in.Range : range;
                in.ESP = 30;
            });
    }
    for (const char* fin : {"WL-HiX-3/8", "WL-Plain-3/8"})
        changes.push_back([=](CoilInput& in) { in.Fin = fin; });
    for (int fpi : {8, 10, 11, 14})
        changes.push_back([=](CoilInput& in) { in.FPI = fpi; });
    // The row count also goes into the fan lookup of InputRow, so a count without fan data
    // produces no case. The circuits stay those of the base coil.
    for (int rows : {1, 2, 5, 6, 8, 12, 13})
        changes.push_back([=](CoilInput& in) { in.Rows = rows; });
    for (const char* circuiting : {"1/4", "Half", "3/4", "Full", "1 1/2", "Double"}) {
        for (const char* tube : {"3/8", "5/8"})
            changes.push_back([=](CoilInput& in) {
                in.Circuiting = circuiting;
                // The base's circuit number is cleared so that the row gives its circuiting by
                // name only.
                in.Circuits = 0;
                in.Tube = tube;
                // The 5/8 tube is recorded at 10 fins per inch; the 3/8 tube keeps the base's
                // number.
                in.FPI = std::string(tube) == "5/8" ? 10 : in.FPI;
            });
    }
    changes.push_back([](CoilInput& in) { in.MaxWPD = 0.5; });
    // A wet bulb above the dry bulb, which no real air has: it records how the engine answers
    // impossible input.
    changes.push_back([](CoilInput& in) {
        in.EDB = 70;
        in.EWB = 75;
    });
    // Cool, dry air over mild water: the water enters 5 degrees below the dry bulb and leaves
    // exactly at it.
    changes.push_back([](CoilInput& in) {
        in.EDB = 60;
        in.EWB = 42;
        in.EWT = 55;
        in.LWT = 60;
        in.WaterRise = 5;
    });
    // Dry air, with a dew point of about 35 °F at sea level, below the entering water of every
    // base coil.
    changes.push_back([](CoilInput& in) {
        in.EDB = 90;
        in.EWB = 60;
    });
    std::vector<Coil> coils;
    for (const Change& change : changes) {
        // Each change starts from a fresh copy of the base, so changes never add up.
        Coil coil = base;
        change(coil.in);
        coils.push_back(coil);
    }
    return coils;
}

// The heating counterpart of CoolingGrid, 79 coils for a base. `add` applies each change at once
// instead of collecting them first.
std::vector<Coil> HeatingGrid(const Coil& base) {
    std::vector<Coil> coils;
    const auto add = [&](const Change& change) {
        Coil coil = base;
        change(coil.in);
        coils.push_back(coil);
    };
    for (const auto& air :
         {std::pair{50.0, 40.0}, {60.0, 50.0}, {70.0, 58.0}, {75.0, 62.0}, {65.0, 45.0}, {40.0, 35.0}}) {
        for (double ewt : {120.0, 160.0, 200.0}) {
            for (double altitude : {0.0, 2500.0, 6000.0})
                add([=](CoilInput& in) {
                    in.EDB = air.first;
                    in.EWB = air.second;
                    in.EWT = ewt;
                    in.LWT = ewt - 20;
                    in.Altitude = altitude;
                });
        }
    }
    // Measured from the base's entering water: a drop of 50 leaves at 130 for the one-row base at
    // 180, and at 90 for the three-row base at 140.
    for (double drop : {5.0, 10.0, 30.0, 50.0})
        add([=](CoilInput& in) { in.LWT = in.EWT - drop; });
    for (double flow : {0.1, 0.5, 1.0, 2.0, 6.0})
        add([=](CoilInput& in) {
            // WaterRise needs no clearing here, unlike in the cooling grid, because Heating has
            // already set it to 0.
            in.LWT = 0;
            in.FlowRate = flow;
        });
    for (double rh : {20.0, 50.0})
        add([=](CoilInput& in) {
            in.EWB = 0;
            in.RH = rh;
        });
    for (const char* coating : {"Blue", "Gold", "Copper"})
        add([=](CoilInput& in) { in.Coating = coating; });
    for (double target : {2000.0, 10000.0, 80000.0})
        add([=](CoilInput& in) { in.TargetCapacity = target; });
    // On the one-row base this also moves the fan lookup, from the four-row data used for one row
    // to the data of the count given here.
    for (int rows : {2, 3, 4, 5})
        add([=](CoilInput& in) { in.Rows = rows; });
    for (const char* media : {"Nylon", "Aluminum"})
        add([=](CoilInput& in) {
            in.FilterMedia = media;
            in.ESP = 30;
        });
    add([](CoilInput& in) { in.MaxWPD = 0.2; });
    // Water leaving at the temperature of the entering air, the far end of the drops above.
    add([](CoilInput& in) { in.LWT = in.EDB; });
    return coils;
}

std::vector<Coil> GridCoils(const std::vector<Coil>& demo) {
    // Finds the first High speed coil that matches, or null. Kind and rows are both needed, since
    // a size has cooling and heating coils with three rows. The range is not compared. The pointer
    // leads into `demo`, which must not change while it is used.
    const auto find = [&](const std::string& kind, const std::string& series, const std::string& size,
                          int rows, bool standard) -> const Coil* {
        for (const Coil& coil : demo) {
            if (coil.kind == kind && coil.in.Series == series && coil.in.Size == size &&
                coil.in.Rows == rows && coil.in.StandardMotor == standard && coil.in.Speed == "High")
                return &coil;
        }
        return nullptr;
    };
    std::vector<Coil> coils;
    for (const Coil* base : {find("cool", "QBRA", "08", 3, true), find("cool", "QDRU", "12", 4, true),
                             find("cool", "ZOLT", "16", 3, false), find("cool", "KRVE", "18", 3, true)}) {
        // A missing base stops the run; skipping it would quietly shrink the table the regression
        // test relies on.
        if (!base)
            throw std::runtime_error("a base coil of the grid is missing from the demo data");
        const auto grid = CoolingGrid(*base);
        coils.insert(coils.end(), grid.begin(), grid.end());
    }
    for (const Coil* base : {find("heat", "QBRA", "08", 1, true), find("heat", "QDRU", "12", 3, true)}) {
        if (!base)
            throw std::runtime_error("a base heating coil of the grid is missing from the demo data");
        const auto grid = HeatingGrid(*base);
        coils.insert(coils.end(), grid.begin(), grid.end());
    }
    return coils;
}

RecordedTable CoilTable(const Demo& demo, const EnthalpyTable& enthalpy, const std::vector<Coil>& coils) {
    RecordedTable table;
    table.comments = {" Coil calculations recorded by tests/engine/recorder/RecordEngineResults.cpp: every "
                      "coil of the demo",
                      " engineering data, then a grid of conditions around a few of them. Each row holds all "
                      "inputs (the fan",
                      " is flat at FanAirFlow, the Factors are the row's own, the enthalpy table is "
                      "RecordedEnthalpyTable.csv)",
                      " and the results; the regression test reruns the inputs and compares."};
    table.columns = CoilCaseInputColumns();
    for (const auto* group : {&CoilCaseTextColumns(), &CoilCaseNumberColumns()})
        table.columns.insert(table.columns.end(), group->begin(), group->end());
    for (const Coil& coil : coils) {
        // Numbered by the rows kept so far, so a coil without fan data uses up no number and the
        // Case column has no gaps.
        RecordedRow row = InputRow(demo, coil, static_cast<int>(table.rows.size()) + 1);
        if (row.empty())
            continue;
        // Rerun from the row as written, so the results belong to the inputs as the test reads them.
        for (auto& [column, value] : RunCoilCase(enthalpy, row))
            row[column] = value;
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Records 5 altitudes x 15 dry bulbs x 15 relative humidities, 1125 rows, each with one humidity
// from `grains` as well.
RecordedTable AirTable(const EnthalpyTable& enthalpy) {
    RecordedTable table;
    table.comments = {
        " Moist-air states recorded by tests/engine/recorder/RecordEngineResults.cpp over a grid of dry "
        "bulb,",
        " relative humidity, humidity and altitude: WetBulbTemperature and PsychroState from the relative",
        " humidity and from the humidity, on RecordedEnthalpyTable.csv."};
    table.columns = AirCaseInputColumns();
    for (const auto* group : {&AirCaseTextColumns(), &AirCaseWetBulbColumns(), &AirCaseNumberColumns()})
        table.columns.insert(table.columns.end(), group->begin(), group->end());
    // 31.9 and 32 stand on either side of freezing.
    const double dryBulbs[] = {-10, 20, 31.9, 32, 40, 47.5, 55, 62.5, 70, 77.5, 85, 92.5, 100, 110, 130};
    // Three values crowd around saturation, 99.9996, 100 and 100.0004, and those above it record
    // the answers to humidities out of range.
    const double humidities[] = {1, 5, 10, 20, 35, 50, 65, 80, 90, 99.9996, 100, 100.0004, 103, 150, 1000};
    const double grains[] = {5, 30, 60, 90, 130, 200};
    const double altitudes[] = {0, 1000, 3000, 6000, 9000};
    std::size_t g = 0;
    for (double altitude : altitudes) {
        for (double db : dryBulbs) {
            for (double rh : humidities) {
                RecordedRow row;
                row["DB"] = NumberText(db);
                row["RH"] = NumberText(rh);
                // The counter runs on through the whole grid instead of adding a fourth loop. As
                // 15 humidities are not a multiple of 6, each dry bulb starts three places further
                // on: the first at 5, the second at index 15 % 6 = 3, which is 90.
                row["Grains"] = NumberText(grains[g++ % std::size(grains)]);
                row["Altitude"] = NumberText(altitude);
                for (auto& [column, value] : RunAirCase(enthalpy, row))
                    row[column] = value;
                table.rows.push_back(std::move(row));
            }
        }
    }
    return table;
}

// Writes the two parallel arrays as one row per index, keeping their order, for
// ReadRecordedEnthalpyTable to read back.
RecordedTable EnthalpyTableRows(const EnthalpyTable& enthalpy) {
    RecordedTable table;
    table.comments = {" tblEnthalpy of the demo engineering data, as recorded with the engine results."};
    table.columns = {"WBT", "ent"};
    for (int i = 0; i < EnthalpyTable::kRows; ++i)
        table.rows.push_back(
            {{"WBT", NumberText(enthalpy.wetBulbF[i])}, {"ent", NumberText(enthalpy.enthalpyBtuPerLb[i])}});
    return table;
}

} // namespace

int main(int argc, char** argv) {
    // The program name and two folders. Wrong usage returns 2, a failure while recording 1, so a
    // caller can tell them apart.
    if (argc != 3) {
        std::cerr << "usage: record_engine_results <program folder> <fixtures folder>\n";
        return 2;
    }
    try {
        db::Connection engineering = OpenEngineeringDatabase(argv[1]);
        const Demo demo{LoadFanTables(engineering), LoadFactorsTable(engineering)};
        // The tables are recorded first and the results computed from the table as read back.
        const std::filesystem::path folder = argv[2];
        WriteRecordedTable(folder / "RecordedEnthalpyTable.csv",
                           EnthalpyTableRows(LoadEnthalpyTable(engineering)));
        // Reading the file back makes the results rest on the numbers as NumberText wrote them,
        // the same ones the tests load.
        const EnthalpyTable enthalpy = ReadRecordedEnthalpyTable(folder / "RecordedEnthalpyTable.csv");
        std::vector<Coil> coils = DemoCoils(engineering);
        // The grid is built in a list of its own before it is appended, because GridCoils holds
        // pointers into `coils` while it works and growing that list could move its elements.
        const std::vector<Coil> grid = GridCoils(coils);
        coils.insert(coils.end(), grid.begin(), grid.end());
        WriteRecordedTable(folder / "RecordedCoilResults.csv", CoilTable(demo, enthalpy, coils));
        WriteRecordedTable(folder / "RecordedMoistAir.csv", AirTable(enthalpy));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
