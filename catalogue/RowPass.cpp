/*
 * Reads a row table into records, turns each into a coil input and writes the rated results to the
 * page from row 9 down. Cooling runs first, because the change-over heating takes its water flow
 * from the cooling cells already on the sheet. In every pass the page's ESPs replace the table's
 * key values before rows are dropped for a non-zero ESP, and a dropped record uses up no sheet
 * row. That shared rule keeps heating values beside the cooling values of the same record, so a
 * change to it must be made in all the passes.
 */
#include "catalogue/RowPass.h"

#include "catalogue/RowCells.h"
#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <string>

namespace selvane::catalogue {

namespace {

using engine::CoilInput;
using engine::CoilResult;
using workbook::MakeAddress;

// Goes to every coil built here as MaxWPD. SizeRows.cpp has its own constant of this name, so
// changing one leaves the other as it is.
constexpr double kMaxWaterDropFtWg = 60;

// One record of a row table, by position.
struct RowRecord {
    std::string model;
    std::string speed;
    // May be a key that stands for one of the page's ESPs; ApplyPageEsp then replaces it.
    double espPa = 0;
    int rows = 0;
    double finHeightIn = 0;
    double finLengthIn = 0;
    double circuits = 0;
    double airFlowCfm = 0;
    double heatingWetBulbF = 0;
};

// Fields are taken by position from "select *", so a moved or inserted table column shifts the
// values. Each pass reads the table anew and pairs records by their sequence, so repeated reads
// must return the same order.
std::vector<RowRecord> ReadRowTable(CatalogueData& data, const RowTable& table) {
    db::Connection& connection = table.database == RowDatabase::Product ? data.product : data.engineering;
    db::Recordset rows;
    db::OpenRecordset(rows, connection, "select * from " + std::string(table.table));
    std::vector<RowRecord> records;
    records.reserve(rows.RecordCount());
    for (; !rows.IsEOF(); rows.MoveNext()) {
        RowRecord record;
        record.model = rows.Field(1).AsText();
        record.speed = rows.Field(2).AsText();
        record.espPa = rows.Field(3).AsDouble();
        record.rows = static_cast<int>(rows.Field(7).AsInt());
        record.finHeightIn = rows.Field(9).AsDouble();
        record.finLengthIn = rows.Field(10).AsDouble();
        record.circuits = rows.Field(11).AsDouble();
        record.airFlowCfm = rows.Field(12).AsDouble();
        record.heatingWetBulbF = rows.Field(15).AsDouble();
        records.push_back(std::move(record));
    }
    return records;
}

// The coil of a record with the constants of its table.
CoilInput RecordCoil(const PassContext& pass, const RowTable& table, const RowRecord& record) {
    CoilInput in;
    in.Series = std::string(table.series);
    // Characters 6 and 7, counted from 1: "ABCDE04X" gives "04".
    in.Size = rt::Mid(record.model, 6, 2);
    in.Speed = record.speed;
    in.ESP = record.espPa;
    in.Rows = table.coilRows.value_or(record.rows);
    in.FinHeight = record.finHeightIn;
    in.FinLength = record.finLengthIn;
    in.Circuits = record.circuits;
    in.AirFlow = record.airFlowCfm;
    in.MaxWPD = kMaxWaterDropFtWg;
    in.Tube = "3/8";
    in.Fin = "Plain-3/8";
    in.Circuiting = "Custom";
    in.FPI = table.fpi;
    in.Altitude = 0; // catalogue pages are rated at sea level
    in.Range = rt::Trim(pass.conditions.range);
    in.Coating = FinCoating(pass.conditions.fin);
    return in;
}

// Uses the rows already settled in the coil, not the record's: with coilRows 3, a record of 4 rows
// and no fanRows, the look-up is for 3.
int FanRows(const RowTable& table, const CoilInput& in) {
    return table.fanRows.value_or(in.Rows);
}

// Rows, motor and ESP are arguments because callers ask for values the coil does not hold, such as
// 4 fan rows for a one-row coil or the ESP plus the filter's drop.
engine::FanPoint Fan(const PassContext& pass, CoilInput& in, int rows, bool standardMotor, double espPa) {
    return engine::GetFanData(pass.data.fans, in.Series, in.Size, rows, in.Speed, standardMotor, espPa,
                              in.Range, pass.notifier);
}

// A record's ESP that is one of the table's keys becomes the page's ESP, with the fan's air flow there.
void ApplyPageEsp(const PassContext& pass, const RowTable& table, CoilInput& in, bool standardMotor) {
    for (std::size_t k = 0; k < table.espKeys.size(); ++k) {
        const auto& keys = table.espKeys[k];
        // Keys are compared exactly. With the default keys and page ESPs of 10, 40 and 70, a
        // record of 30 is rated at 40 Pa; a record of 45 matches no key and keeps its own ESP and
        // air flow.
        if (std::find(keys.begin(), keys.end(), in.ESP) == keys.end())
            continue;
        in.ESP = pass.esp[k];
        in.AirFlow = Fan(pass, in, FanRows(table, in), standardMotor, in.ESP).airflow;
        // Stopping at the first match keeps the new ESP from being taken for a key: with page ESPs
        // 30, 60 and 90, a record of 0 becomes 30 and would otherwise go on to 60 and then 90.
        return;
    }
}

// The A-row coil's circuits by its size.
double ARowCircuits(const std::string& sizeCode, double recordCircuits) {
    const std::string size = rt::Trim(sizeCode);
    if (size == "02" || size == "03")
        return 2;
    if (size == "04" || size == "05" || size == "06")
        return 3;
    if (size == "07" || size == "08")
        return 4;
    if (size == "10" || size == "12" || size == "14")
        return 6;
    // Sizes outside the list, such as "09", keep the circuits of the table.
    return recordCircuits;
}

// The one-row heating coil has two circuits in the sizes 10, 12 and 14, one in the others.
double OneRowCircuits(const std::string& sizeCode) {
    const std::string size = rt::Trim(sizeCode);
    return size == "10" || size == "12" || size == "14" ? 2 : 1;
}

// Leaves one empty column after the eight cooling values: they end at 11 with the ESP column and
// at 10 without it.
std::uint32_t HeatingColumn(const PassContext& pass) {
    return RangeCB(pass) ? 13 : 12;
}

} // namespace

std::uint32_t WriteCatalogueCoolingRows(const PassContext& pass, const RowTable& table) {
    const engine::CoilEnvironment env = Environment(pass);
    const CatalogueConditions& conditions = pass.conditions;
    const bool rangeCB = RangeCB(pass);
    std::uint32_t row = kFirstPageRow;
    for (const RowRecord& record : ReadRowTable(pass.data, table)) {
        CoilInput in = RecordCoil(pass, table, record);
        in.FlowRate = 0; // the water side follows from the water temperatures
        in.EDB = ToFahrenheit(pass, pass.numbers.dryBulb);
        in.EWB = ToFahrenheit(pass, pass.numbers.wetBulb);
        in.EWT = ToFahrenheit(pass, pass.numbers.enteringWater);
        in.LWT = ToFahrenheit(pass, pass.numbers.leavingWater);
        // Taken from the converted temperatures, since a difference must not get the 32 ° offset:
        // 7 °C and 12 °C become 44.6 °F and 53.6 °F, a rise of 9 °F.
        in.WaterRise = in.LWT - in.EWT;
        in.StandardMotor = table.standardMotor;
        in.Design = std::string(table.design);
        SetFilter(pass, in);
        ApplyPageEsp(pass, table, in, table.standardMotor);
        if (table.circuits == CircuitRule::ARowCoil)
            in.Circuits = ARowCircuits(in.Size, in.Circuits);

        if (!rangeCB) {
            // Tests the ESP after the page's value has replaced the key: with page ESPs 30, 0 and
            // 50 and the default keys, the records of key 30 are the ones kept.
            if (in.ESP != 0)
                continue;
            // Also covers a record whose ESP is 0 without being a key, which would otherwise keep
            // the table's air flow.
            in.AirFlow = Fan(pass, in, FanRows(table, in), table.standardMotor, 0).airflow;
        }
        CoilResult out;
        out.AirFlow = in.AirFlow;
        bool ok = true;
        // The filter's drop is read from the input after this call and is not set earlier in the
        // pass, so the fan power look-up has to come later.
        engine::CalcCoolingCoil(env, in, out, ok);

        in.Speed = ShownSpeed(in.Speed);
        const bool rated = out.Error == engine::kCoilOk;
        if (rangeCB) {
            pass.sheet.SetText(MakeAddress(row, 1),
                               QbraCatalogueDesignation(record.model, table.designation, in.FilterMedia,
                                                        conditions.ip, conditions.regionCode,
                                                        conditions.fiftyHz));
            pass.sheet.SetText(MakeAddress(row, 2), in.Speed);
            WriteEspCell(pass, row, in.ESP);
        } else {
            pass.sheet.SetText(MakeAddress(row, 1),
                               QbraOtherRangeDesignation(record.model, conditions.range));
            // On these ranges a failed row leaves its speed cell unwritten, while a "CB" row shows
            // its speed either way.
            if (rated)
                pass.sheet.SetText(MakeAddress(row, 2), in.Speed);
        }
        const std::uint32_t firstValue = rangeCB ? 4 : 3;
        if (rated) {
            // The fan works against the ESP and the filter's pressure drop (none for rail filters).
            const double fanPressure = rangeCB ? in.ESP + in.FilterDrop : in.FilterDrop;
            const double watts = Fan(pass, in, FanRows(table, in), table.standardMotor, fanPressure).kW;
            WriteCoolingValues(pass, row, firstValue, out, watts);
        } else {
            WriteDashes(pass.sheet, row, firstValue, kCoolingValueCount);
        }
        // Failed rows advance too, so the heating pass finds each record on the same row.
        ++row;
    }
    return row - kFirstPageRow;
}

std::string NoRowsReason(const PassContext& pass, const RowTable& table) {
    const EspValues& esp = pass.esp;
    // Meant for a pass that returned 0 rows: on "CB" no record is dropped, and elsewhere an ESP of
    // 0 on the page rules out the second reason.
    if (RangeCB(pass) || std::find(esp.begin(), esp.end(), 0) != esp.end())
        return "its row table " + std::string(table.table) + " lists no rows to rate.";
    return "a page of range " + rt::Trim(pass.conditions.range) +
           " lists only the rows rated at an ESP of 0 Pa, and none of its ESPs (" + std::to_string(esp[0]) +
           ", " + std::to_string(esp[1]) + " and " + std::to_string(esp[2]) +
           " Pa) is 0. Please enter 0 as one of the ESPs.";
}

void WriteChangeOverHeatingRows(const PassContext& pass, const RowTable& table) {
    const engine::CoilEnvironment env = Environment(pass);
    const CatalogueCaptions& c = pass.conditions.captions;
    const bool rangeCB = RangeCB(pass);
    const std::uint32_t first = HeatingColumn(pass);
    pass.sheet.SetText(MakeAddress(8, first), c.duty);
    pass.sheet.SetText(MakeAddress(8, first + 1), c.temperature);
    pass.sheet.SetText(MakeAddress(8, first + 2), c.temperature);
    pass.sheet.SetText(MakeAddress(8, first + 3), c.waterDrop);
    // The cooling pass's water flow column (I, or H without the ESP column).
    const std::uint32_t coolingFlowColumn = rangeCB ? 9 : 8;

    std::uint32_t row = kFirstPageRow;
    for (const RowRecord& record : ReadRowTable(pass.data, table)) {
        CoilInput in = RecordCoil(pass, table, record);
        in.EDB = ToFahrenheit(pass, pass.numbers.hotDryBulb);
        // Needs the dry bulb set just above, as it is the upper limit. The record's wet bulb is
        // already in °F, so only the page's is converted.
        in.EWB = HeatingWetBulb(table.changeOverWetBulb == ChangeOverWetBulb::Record
                                    ? record.heatingWetBulbF
                                    : ToFahrenheit(pass, pass.numbers.wetBulb),
                                in.EDB);
        in.EWT = ToFahrenheit(pass, pass.numbers.hotEnteringWater);
        in.LWT = ToFahrenheit(pass, pass.numbers.leavingWater); // overridden by the water flow given
        // Hot water is rated with the standard motor and design even when the table's cooling rows
        // are for DC motors.
        in.StandardMotor = true;
        in.Design = "Standard";
        SetFilter(pass, in);
        ApplyPageEsp(pass, table, in, true);
        if (!rangeCB) {
            // Drops exactly the records the cooling pass dropped, which keeps the row number in
            // step with its rows.
            if (in.ESP != 0)
                continue;
            in.AirFlow = Fan(pass, in, FanRows(table, in), true, 0).airflow;
        }
        // The heating runs at the water flow that the cooling row shows; a failed cooling row shows none.
        const auto shownFlow = pass.sheet.ValueAt(MakeAddress(row, coolingFlowColumn)).Number();
        if (!shownFlow) {
            WriteDashes(pass.sheet, row, first, kHeatingValueCount);
            ++row;
            continue;
        }
        // The cell holds the flow in the window's unit, rounded to 3 decimals, so heating runs at
        // the printed value: a cooling result of 4.12345 USgpm shown in that unit gives 4.123
        // here.
        in.FlowRate = engine::UnitConvert(pass.data.conversion, *shownFlow, c.waterFlow, "USgpm");
        WriteHeatingRow(pass, env, in, row, first, HeatingThird::LeavingWater);
        ++row;
    }
}

void WriteOneRowHeatingRows(const PassContext& pass, const RowTable& table) {
    constexpr int kOneRow = 1;
    constexpr int kOneRowFpi = 11;
    constexpr int kFourRowFanData = 4; // the unit with its one-row coil takes the fan data of 4 rows
    const engine::CoilEnvironment env = Environment(pass);
    const CatalogueCaptions& c = pass.conditions.captions;
    const bool rangeCB = RangeCB(pass);
    const std::uint32_t first = HeatingColumn(pass);
    pass.sheet.Format(workbook::CellRange{MakeAddress(3, first), MakeAddress(6, first + 3)},
                      workbook::FormatChange{.horizontal = workbook::HorizontalAlignment::Center,
                                             .vertical = workbook::VerticalAlignment::Center});
    pass.sheet.SetText(MakeAddress(8, first), c.duty);
    pass.sheet.SetText(MakeAddress(8, first + 1), c.temperature);
    pass.sheet.SetText(MakeAddress(8, first + 2), c.waterFlow);
    pass.sheet.SetText(MakeAddress(8, first + 3), c.waterDrop);

    std::uint32_t row = kFirstPageRow;
    for (const RowRecord& record : ReadRowTable(pass.data, table)) {
        CoilInput in = RecordCoil(pass, table, record);
        // Rows, fin spacing and circuits replace what the record and table gave, because those
        // describe the cooling coil.
        in.Rows = kOneRow;
        in.FPI = kOneRowFpi;
        in.Circuits = OneRowCircuits(in.Size);
        in.EDB = ToFahrenheit(pass, pass.numbers.hotDryBulb);
        in.EWB = HeatingWetBulb(record.heatingWetBulbF, in.EDB);
        in.EWT = ToFahrenheit(pass, pass.numbers.hotEnteringWater);
        in.LWT = ToFahrenheit(pass, pass.numbers.hotLeavingWater);
        // Hot water cools on its way through, so the difference is entering minus leaving to stay
        // positive: 60 °C to 50 °C is 140 - 122 = 18 °F.
        in.WaterRise = in.EWT - in.LWT;
        in.FlowRate = 0; // the water flow is a result
        in.StandardMotor = true;
        in.Design = "Standard";
        in.Range = "CB"; // as the QBRA cooling calculation leaves it, whatever the page's range
        SetFilter(pass, in);
        // A copy, since the caller's table is const; without the override ApplyPageEsp would use
        // the table's fan rows or the coil's single row.
        RowTable fourRowFan = table;
        fourRowFan.fanRows = kFourRowFanData;
        ApplyPageEsp(pass, fourRowFan, in, true);
        if (!rangeCB) {
            if (in.ESP != 0)
                continue;
            in.AirFlow = Fan(pass, in, kFourRowFanData, true, 0).airflow;
        }
        // Reads nothing from the cooling cells, so a row whose cooling failed can still show
        // heating values.
        WriteHeatingRow(pass, env, in, row, first, HeatingThird::WaterFlow);
        ++row;
    }
}

} // namespace selvane::catalogue
