/*
 * Picks a valve and an actuator for the units of a project and notes what the engineer should
 * check. SelectProjectValves opens and probes the database, reads the unit file and hands both to
 * SelectValves, which takes each unit through ValveDutyOf, PickValve and FillValveCells in that
 * order. They share one recordset: PickValve leaves it standing on the chosen valve, and
 * FillValveCells reads from there, so nothing may move or reopen it in between.
 */
#include "accessories/controls/ValveSelection.h"

#include "accessories/controls/PressureDropCaption.h"
#include "accessories/controls/ValveDuty.h"

#include "engine/conversion/RoundTo.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace selvane::accessories {

namespace {

// Positions of the valve table's columns.
enum ValveField : int {
    // The statements select *, so these numbers hold only while the table keeps its column order.
    kFieldKv = 0,
    kFieldSize = 1,
    kFieldTwoWay = 2,
    kFieldThreeWay = 3,
    kFieldModulating = 4,
    kFieldOnOff = 5,
    kFieldCloseOff = 6,
    kFieldPriceTwoWay = 8,
    kFieldPriceThreeWay = 9,
    kFieldPriceModulating = 10,
    kFieldPriceOnOff = 11,
};

// The order decides the pick: PickValve takes the last row here and the first row of kAtLeast.
// Among valves of equal kv that is the highest rowid here and the lowest there.
constexpr const char* kAtMost = "Select * from valve where kv <= ? order by kv, rowid";
constexpr const char* kAtLeast = "Select * from valve where kv >= ? order by kv, rowid";

// A single-precision Kv as the statement compares it: its short decimal (4.01, not 4.01000022888184), so a
// Kv equal to a valve's kv finds that valve.
double ShortDecimal(float value) {
    return rt::CDbl(rt::CStr(value));
}

double Authority(const ValveDuty& duty, double kv) {
    // Divides by kv, which PickValve has checked to be above zero before each call.
    const double valveDrop = std::pow(duty.gpm / kv, 2.0);
    return valveDrop / (duty.psi + valveDrop);
}

std::string UnitName(std::size_t number, const engine::UnitRecord& unit) {
    return "Unit " + std::to_string(number) + " \"" + engine::TextAsShown(unit.unitTag) + "\"";
}

// `firstPick` tells which statement found the valve, and with it how FillValveCells writes the
// cells. Read `authority` only when `found` is set: after a failed re-pick it may still hold the
// figure of the rejected first valve.
struct PickedValve {
    bool found = false;
    bool firstPick = false;
    double authority = 0.0;
};

// Stands `rows` on the chosen valve: the first statement's last row when its authority lies in the band,
// else the re-pick's first row.
PickedValve PickValve(db::Connection& valves, db::Recordset& rows, const ValveDuty& duty) {
    PickedValve pick;
    db::OpenRecordset(rows, valves, kAtMost, {ShortDecimal(duty.requiredKv)});
    if (rows.RecordCount() > 0) {
        rows.MoveLast();
        const double kv = rows.Field(kFieldKv).AsDouble();
        if (kv > 0.0) {
            pick.authority = Authority(duty, kv);
            // For 10 gpm, 4 psi and a kv of 4: 6.25 / (4 + 6.25) = 0.61, inside the band. A kv of
            // 2 gives 25 / 29 = 0.86 and leads to the re-pick.
            if (pick.authority >= kLowestAuthority && pick.authority <= kHighestAuthority) {
                pick.found = pick.firstPick = true;
                return pick;
            }
        }
    }
    // Rounding can admit a valve slightly below the required Kv: 4.34 becomes 4.3, so a kv of 4.3
    // qualifies. The authority of this pick is not held to the band; SelectValves adds a note
    // instead.
    db::OpenRecordset(rows, valves, kAtLeast, {ShortDecimal(engine::RoundTo(duty.requiredKv, 1))});
    // A required Kv that rounds to 0 can meet a row whose kv is 0, which would break the division
    // in Authority.
    if (rows.IsEOF() || !(rows.Field(kFieldKv).AsDouble() > 0.0)) {
        return pick;
    }
    pick.found = true;
    pick.authority = Authority(duty, rows.Field(kFieldKv).AsDouble());
    return pick;
}

// Fills the valve's cells of `row` from the valve row that `rows` stands on.
void FillValveCells(ValveRow& row, const db::Recordset& rows, const PickedValve& pick, const ValveDuty& duty,
                    const engine::UnitRecord& unit, const ValveChoice& choice) {
    const std::string valveType = rt::Trim(choice.valveType);
    const std::string actuatorType = rt::Trim(choice.actuatorType);
    // Sums the valve's and the actuator's price. A type that matches neither text below adds
    // nothing and leaves its part number empty.
    double price = 0.0;
    if (valveType == "2 - Way") {
        row[kValve] = rows.Field(kFieldTwoWay).AsText();
        price += rows.Field(kFieldPriceTwoWay).AsDouble();
    } else if (valveType == "3 - Way") {
        row[kValve] = rows.Field(kFieldThreeWay).AsText();
        price += rows.Field(kFieldPriceThreeWay).AsDouble();
    }
    if (actuatorType == "Modulating") {
        row[kActuator] = rows.Field(kFieldModulating).AsText();
        row[kActuatorType] = actuatorType;
        price += rows.Field(kFieldPriceModulating).AsDouble();
    } else if (actuatorType == "On-Off") {
        row[kActuator] = rows.Field(kFieldOnOff).AsText();
        row[kActuatorType] = actuatorType;
        price += rows.Field(kFieldPriceOnOff).AsDouble();
    }
    row[kSizeMM] = rows.Field(kFieldSize).AsText();
    const db::Value& kv = rows.Field(kFieldKv);
    row[kKv] = pick.firstPick ? rt::Format(kv.AsDouble(), "0.00") : kv.AsText();
    row[kCloseOff] = rows.Field(kFieldCloseOff).AsText();
    row[kAuthority] = rt::Format(pick.authority, "0.00") + (pick.firstPick ? "  " : "");
    row[kPrice] = rt::Format(price, "0.00");
    if (!pick.firstPick) {
        row[kWaterFlow] = rt::CStr(duty.flow);
        row[kFlowUnit] = unit.unit.wfr;
        row[kWpdUnit] = unit.unit.wpd;
    }
}

} // namespace

ValveSelection SelectValves(const std::vector<engine::UnitRecord>& units, db::Connection& valves,
                            const ValveChoice& choice) {
    ValveSelection selection;
    const db::ReadTransaction reading(valves);
    db::Recordset rows;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const engine::UnitRecord& unit = units[index];
        // A record never written; records after it are units still (a foreign file may hold such holes).
        if (engine::StartsWithZeroByte(unit.unitTag)) {
            continue;
        }
        // Counts the skipped records too: with a hole at index 1, the units at 0 and 2 are numbers
        // 1 and 3.
        const std::size_t number = index + 1;
        ValveRow row;
        row[kSno] = std::to_string(number);
        row[kUnitTag] = engine::TextAsTyped(unit.unitTag);
        row[kQty] = std::to_string(unit.qty);
        ValveDuty duty;
        try {
            // When this throws, `duty` keeps its defaults, so the pressure drop cell stays empty
            // and the unit gets a note while the loop goes on.
            duty = ValveDutyOf(unit);
        } catch (const rt::RuntimeError& error) {
            duty.problem = std::string("its water side cannot be computed: ") + error.what();
        }
        if (duty.pressureDropKnown) {
            row[kPressureDrop] = rt::CStr(duty.pressureDrop);
        }
        if (!duty.problem.empty()) {
            selection.notes.push_back(UnitName(number, unit) + ": no valve, " + duty.problem + ".");
            selection.rows.push_back(row);
            continue;
        }
        const PickedValve pick = PickValve(valves, rows, duty);
        if (!pick.found) {
            selection.notes.push_back(UnitName(number, unit) + ": no valve has a kv of " +
                                      rt::CStr(engine::RoundTo(duty.requiredKv, 1)) +
                                      " or more (required Kv " + rt::CStr(duty.requiredKv) + ").");
            selection.rows.push_back(row);
            continue;
        }
        FillValveCells(row, rows, pick, duty, unit, choice);
        // Tested before the authority: a flow of 0 gives a Kv of 0 and an authority of 0, and the
        // unit should get this reason and not the one below.
        if (!(duty.requiredKv > 0.0F)) {
            selection.notes.push_back(UnitName(number, unit) + ": its water flow asks for no valve (Kv " +
                                      rt::CStr(duty.requiredKv) + "); " + row[kValve] +
                                      " stands in its place.");
        } else if (pick.authority < kLowestAuthority || pick.authority > kHighestAuthority) {
            // Only a re-pick gets here, since a first pick is accepted only inside the band.
            selection.notes.push_back(UnitName(number, unit) + ": the valve " + row[kValve] +
                                      " has the authority " + rt::Trim(row[kAuthority]) +
                                      ", outside 0.3 to 0.69.");
        }
        selection.rows.push_back(row);
    }
    return selection;
}

ValveSelection SelectProjectValves(const engine::ProjectFiles& project,
                                   const std::filesystem::path& programFolder, const ValveChoice& choice) {
    const std::filesystem::path file = programFolder / kValveDatabase;
    db::Connection valves;
    // Outside the try blocks, so an error from opening keeps its own message.
    db::OpenConnection(valves, file);
    // A file that is not a database, or a database without the valve table and its columns, is named as
    // such; the statement that found it out is of no use to the engineer.
    const auto unreadable = [&file] {
        return db::DbError("The valve database " + file.string() +
                           " cannot be read: it is not a database that holds the valve table.");
    };
    try {
        // The table must be there before the grids are touched.
        db::Recordset probe;
        // The condition is never true, so no row is fetched, yet the statement still fails when
        // the table is missing.
        db::OpenRecordset(probe, valves, "Select * from valve where 0 = 1");
    } catch (const db::DbError&) {
        throw unreadable();
    }
    // Read between the two try blocks, so that its own errors reach the caller unchanged.
    const engine::UnitFileContents units = engine::ReadUnitFile(project);
    ValveSelection selection;
    try {
        selection = SelectValves(units.records, valves, choice);
    } catch (const db::DbError&) {
        throw unreadable();
    }
    if (!units.damagedTailMessage.empty()) {
        selection.notes.push_back(units.damagedTailMessage);
    }
    // Comes after SelectValves because it takes the finished rows.
    selection.pressureDropCaption = ProjectPressureDropCaption(project, selection.rows, units.records);
    return selection;
}

} // namespace selvane::accessories
