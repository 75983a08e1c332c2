/*
 * Bridges the coil engine and the catalogue sheet: window inputs go in as °F and a filter choice,
 * and engine results come back as converted, rounded cells. The page's range decides the filter,
 * while the callers choose the row and first column of a block. The cooling and heating writers
 * share one conversion step and one step that places values side by side. Dashes fill the same
 * cells after a failed calculation, so the value counts in the header must match the lists written
 * here.
 */
#include "catalogue/RowCells.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::catalogue {

using engine::CoilInput;
using engine::CoilResult;
using workbook::MakeAddress;

bool RangeCB(const PassContext& pass) {
    return rt::Trim(pass.conditions.range) == "CB";
}

double ToFahrenheit(const PassContext& pass, double value) {
    return engine::UnitConvert(pass.data.conversion, value, pass.conditions.captions.temperature, "°F");
}

// Rounds after converting, so the decimals count in the window's unit: 54.3 °F shown in °C is
// about 12.39, which becomes 12.4 at 1 decimal.
float Shown(const PassContext& pass, double value, std::string_view engineCaption,
            std::string_view windowCaption, int decimals) {
    return engine::RoundTo(engine::UnitConvert(pass.data.conversion, value, engineCaption, windowCaption),
                           decimals);
}

void SetFilter(const PassContext& pass, CoilInput& in) {
    // Text that matches none of the four names leaves both filter fields as they came in, so this
    // belongs on a fresh CoilInput.
    const std::string filter = RangeCB(pass) ? rt::Trim(pass.conditions.filter) : "Nylon";
    if (filter == "Nylon" || filter == "Aluminum") {
        in.FilterMedia = filter;
        in.AccountFilter = true;
    } else if (filter == "27mm Rail" || filter == "8mm Rail") {
        in.FilterMedia = filter;
        in.AccountFilter = false;
    }
}

double HeatingWetBulb(double wetBulbF, double dryBulbF) {
    return std::min(wetBulbF, dryBulbF);
}

std::string ShownSpeed(const std::string& speed) {
    if (speed == "high")
        return "High";
    if (speed == "mid")
        return "Medium";
    if (speed == "low")
        return "Low";
    // The match is case-sensitive, and a word already in its shown form, such as "High", passes
    // unchanged.
    return speed;
}

engine::CoilEnvironment Environment(const PassContext& pass) {
    return {pass.data.enthalpy, pass.data.fans, pass.data.factors, pass.notifier};
}

void WriteDashes(workbook::Sheet& sheet, std::uint32_t row, std::uint32_t firstColumn, std::uint32_t count) {
    for (std::uint32_t k = 0; k < count; ++k)
        sheet.SetText(MakeAddress(row, firstColumn + k), kFailedCell);
}

void WriteSingles(workbook::Sheet& sheet, std::uint32_t row, std::uint32_t firstColumn,
                  std::initializer_list<float> values) {
    std::uint32_t column = firstColumn;
    for (const float value : values)
        sheet.SetSingle(MakeAddress(row, column++), value);
}

void WriteCoolingValues(const PassContext& pass, std::uint32_t row, std::uint32_t firstColumn,
                        const CoilResult& out, double fanWatts) {
    const CatalogueCaptions& c = pass.conditions.captions;
    // The list order is the column order, and its length must stay equal to kCoolingValueCount.
    // The fan power is rounded but not converted, as it has no caption.
    WriteSingles(pass.sheet, row, firstColumn,
                 {Shown(pass, out.AirFlow, "cfm", c.airFlow, 0), Shown(pass, out.TotCap, "Btuh", c.duty, 2),
                  Shown(pass, out.SenCap, "Btuh", c.duty, 2),
                  Shown(pass, out.AirOut.DB, "°F", c.temperature, 1),
                  Shown(pass, out.AirOut.WB, "°F", c.temperature, 1),
                  Shown(pass, out.FlowRate, "USgpm", c.waterFlow, 3),
                  Shown(pass, out.WPD, "ft.wg", c.waterDrop, 2), engine::RoundTo(fanWatts, 1)});
}

void WriteHeatingRow(const PassContext& pass, const engine::CoilEnvironment& env, CoilInput& in,
                     std::uint32_t row, std::uint32_t first, HeatingThird third) {
    const CatalogueCaptions& c = pass.conditions.captions;
    CoilResult out;
    bool ok = true;
    engine::CalcHeatingCoil(env, in, out, ok);
    if (out.Error != engine::kCoilOk) {
        WriteDashes(pass.sheet, row, first, kHeatingValueCount);
        return;
    }
    // The third cell is whichever of flow and leaving water the caller left to the calculation;
    // the unit written in row 8 above it has to be of the same kind.
    const float thirdValue = third == HeatingThird::WaterFlow
                                 ? Shown(pass, out.FlowRate, "USgpm", c.waterFlow, 3)
                                 : Shown(pass, out.LWT, "°F", c.temperature, 1);
    WriteSingles(pass.sheet, row, first,
                 {Shown(pass, out.TotCap, "Btuh", c.duty, 2),
                  Shown(pass, out.AirOut.DB, "°F", c.temperature, 1), thirdValue,
                  Shown(pass, out.WPD, "ft.wg", c.waterDrop, 2)});
}

void WriteEspCell(const PassContext& pass, std::uint32_t row, double espPa) {
    const std::string& caption = pass.conditions.captions.esp;
    if (rt::Trim(caption) == "Pa")
        pass.sheet.SetNumber(MakeAddress(row, 3), espPa);
    else
        pass.sheet.SetSingle(MakeAddress(row, 3), Shown(pass, espPa, "Pa", caption, 2));
}

} // namespace selvane::catalogue
