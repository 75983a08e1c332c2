#include "catalogue/SizeRows.h"

#include "catalogue/CatalogueModelCode.h"
#include "catalogue/RowCells.h"
#include "engine/fan/FanData.h"
#include "engine/fan/ListedAirFlow.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CoilGeometry.h"

#include <array>
#include <iterator>

namespace selvane::catalogue {

namespace {

using engine::CoilInput;
using engine::CoilResult;
using workbook::MakeAddress;

// Every fan look-up of a row is given the same speed word, whatever ESP of the speed it is made for.
constexpr std::array<const char*, 3> kLookupSpeeds{"High", "mid", "Low"};
constexpr std::array<const char*, 3> kShownSpeeds{"High", "Medium", "Low"};
constexpr double kMaxWaterDropFtWg = 60;
constexpr std::uint32_t kFirstHeatingColumn = 13;    // M
constexpr std::uint32_t kCoolingWaterFlowColumn = 9; // I

// The coil of a size as every row of the size starts from: the geometry of the series, the window's fin
// coating and filter, rated at sea level.
CoilInput SizeCoil(const PassContext& pass, std::string_view series, bool districtCooling,
                   std::string_view size, int coilRows) {
    const auto geometry = selection::FindCoilGeometry(pass.data.engineering, districtCooling, series, size);
    if (!geometry)
        throw db::DbError(std::string("No coil row in ") + (districtCooling ? "fcudc" : "fcustandard") +
                          " for " + std::string(series) + " size " + std::string(size));
    CoilInput in;
    in.Series = std::string(series);
    in.Size = std::string(size);
    in.Rows = coilRows;
    in.FPI = 12;
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    in.Circuits = coilRows == 1   ? geometry->circuits1Row
                  : coilRows == 3 ? geometry->circuits3Row
                                  : geometry->circuits4Row;
    in.Coating = FinCoating(pass.conditions.fin);
    in.FlowRate = 0;
    in.MaxWPD = kMaxWaterDropFtWg;
    in.Tube = "3/8";
    in.Fin = "Plain-3/8";
    in.Circuiting = "Custom";
    in.Altitude = 0; // catalogue pages are rated at sea level
    in.Range = rt::Trim(pass.conditions.range);
    in.Design = districtCooling ? "DC" : "Standard";
    in.StandardMotor = !districtCooling;
    SetFilter(pass, in);
    return in;
}

std::string ModelText(const PassContext& pass, std::string_view size, std::string_view coil,
                      std::string_view type, int rows, const PageCodes& codes) {
    return CatalogueModelCode(pass.conditions.series, "CB", size, coil, type, static_cast<std::int16_t>(rows),
                              codes.filter, codes.motor, {pass.conditions.rows, pass.conditions.fiftyHz});
}

engine::FanPoint Fan(const PassContext& pass, const CoilInput& in, int fanRows, double espPa) {
    std::string speed = in.Speed;
    return engine::GetFanData(pass.data.fans, in.Series, in.Size, fanRows, speed, in.StandardMotor, espPa,
                              in.Range, pass.notifier);
}

// The model text, speed and ESP of a row.
void WriteRowHead(const PassContext& pass, std::uint32_t row, const std::string& model, int speedIndex,
                  double espPa) {
    pass.sheet.SetText(MakeAddress(row, 1), model);
    pass.sheet.SetText(MakeAddress(row, 2), kShownSpeeds[static_cast<std::size_t>(speedIndex)]);
    WriteEspCell(pass, row, espPa);
}

// The air flow a cooling row is rated with. With the aluminium filter the listed air flow only lowers the
// curve's: the filter's drop is counted inside the calculation, the listed values are for rail filters.
double CoolingAirFlow(const PassContext& pass, const CoolingBlock& block, const CoilInput& in) {
    const double curve = Fan(pass, in, block.fanRows, in.ESP).airflow;
    if (block.airFlow == AirFlowRule::FanCurve)
        return curve;
    const auto rule = rt::Trim(pass.conditions.filter) == "Aluminum"
                          ? engine::ListedAirFlowRule::CurveLoweredToListed
                          : engine::ListedAirFlowRule::ListedFirst;
    return engine::ListedAirFlow(pass.data.fans, in.Series, in.Size, in.Speed, block.fanRows,
                                 in.StandardMotor, in.ESP, curve, rule);
}

// Row 8 of the heating columns M to P: heat output, leaving dry bulb, the leaving water or water flow, and
// the water pressure drop.
void WriteHeatingCaptions(const PassContext& pass, const std::string& thirdCaption) {
    const CatalogueCaptions& c = pass.conditions.captions;
    const std::string* captions[] = {&c.duty, &c.temperature, &thirdCaption, &c.waterDrop};
    for (std::uint32_t k = 0; k < 4; ++k)
        pass.sheet.SetText(MakeAddress(8, kFirstHeatingColumn + k), *captions[k]);
}

} // namespace

std::uint32_t SizeRow(int sizeIndex, int speedIndex, int espIndex) {
    return kFirstPageRow + static_cast<std::uint32_t>(9 * sizeIndex + 3 * speedIndex + espIndex);
}

void WriteCoolingRows(const PassContext& pass, const CoolingBlock& block, const PageCodes& codes) {
    const CatalogueCaptions& c = pass.conditions.captions;
    if (block.heatingColumns)
        WriteHeatingCaptions(pass, c.waterFlow);
    const engine::CoilEnvironment env = Environment(pass);
    for (int s = 0; s < static_cast<int>(std::size(kPageSizes)); ++s) {
        CoilInput base = SizeCoil(pass, block.series, block.districtCooling,
                                  kPageSizes[static_cast<std::size_t>(s)], block.coilRows);
        base.EDB = ToFahrenheit(pass, pass.numbers.dryBulb);
        base.EWB = ToFahrenheit(pass, pass.numbers.wetBulb);
        base.EWT = ToFahrenheit(pass, pass.numbers.enteringWater);
        base.LWT = ToFahrenheit(pass, pass.numbers.leavingWater);
        base.WaterRise = base.LWT - base.EWT;
        const std::string model =
            ModelText(pass, base.Size, "CC", block.districtCooling ? "DC" : "Std", block.coilRows, codes);
        for (int v = 0; v < 3; ++v) {
            for (int e = 0; e < 3; ++e) {
                CoilInput in = base;
                in.Speed = kLookupSpeeds[static_cast<std::size_t>(v)];
                in.ESP = pass.esp[static_cast<std::size_t>(e)];
                in.AirFlow = CoolingAirFlow(pass, block, in);
                CoilResult out;
                out.AirFlow = in.AirFlow;
                bool ok = true;
                engine::CalcCoolingCoil(env, in, out, ok);

                const std::uint32_t row = SizeRow(s, v, e);
                WriteRowHead(pass, row, model, v, in.ESP);
                if (out.Error != engine::kCoilOk) {
                    WriteDashes(pass.sheet, row, 4, kCoolingValueCount);
                    continue;
                }
                // The fan works against the ESP and the filter's pressure drop (none for rail filters).
                const double watts = Fan(pass, in, block.fanRows, in.ESP + in.FilterDrop).kW;
                WriteCoolingValues(pass, row, 4, out, watts);
            }
        }
    }
}

void WriteHeatingRows(const PassContext& pass, const HeatingBlock& block, const PageCodes& codes) {
    const CatalogueCaptions& c = pass.conditions.captions;
    if (block.changeOver)
        WriteHeatingCaptions(pass, c.temperature);
    pass.sheet.Format(workbook::CellRange{MakeAddress(3, 13), MakeAddress(6, 16)},
                      workbook::FormatChange{.horizontal = workbook::HorizontalAlignment::Center,
                                             .vertical = workbook::VerticalAlignment::Center});
    const engine::CoilEnvironment env = Environment(pass);
    const HeatingThird third = block.changeOver ? HeatingThird::LeavingWater : HeatingThird::WaterFlow;
    for (int s = 0; s < static_cast<int>(std::size(kPageSizes)); ++s) {
        CoilInput base =
            SizeCoil(pass, "QDRU", false, kPageSizes[static_cast<std::size_t>(s)], block.coilRows);
        base.EDB = ToFahrenheit(pass, pass.numbers.hotDryBulb);
        // The page's chilled-water wet bulb, at most the heating air's dry bulb.
        base.EWB = HeatingWetBulb(ToFahrenheit(pass, pass.numbers.wetBulb), base.EDB);
        base.EWT = ToFahrenheit(pass, pass.numbers.hotEnteringWater);
        base.LWT = ToFahrenheit(pass, pass.numbers.hotLeavingWater);
        // Change-over: every row of a size runs at the water flow of the size's first cooling row; a
        // failed cooling row shows "-" there and leaves the size's heating rows without a flow.
        bool haveFlow = true;
        if (block.changeOver) {
            const auto shown =
                pass.sheet.ValueAt(MakeAddress(SizeRow(s, 0, 0), kCoolingWaterFlowColumn)).Number();
            haveFlow = shown.has_value();
            if (haveFlow)
                base.FlowRate = engine::UnitConvert(pass.data.conversion, *shown, c.waterFlow, "USgpm");
        }
        const std::string model =
            ModelText(pass, base.Size, block.changeOver ? "CC" : "HC", "Std", block.coilRows, codes);
        for (int v = 0; v < 3; ++v) {
            for (int e = 0; e < 3; ++e) {
                CoilInput in = base;
                in.Speed = kLookupSpeeds[static_cast<std::size_t>(v)];
                in.ESP = pass.esp[static_cast<std::size_t>(e)];
                in.AirFlow = Fan(pass, in, block.fanRows, in.ESP).airflow;
                const std::uint32_t row = SizeRow(s, v, e);
                WriteRowHead(pass, row, model, v, in.ESP);
                if (haveFlow)
                    WriteHeatingRow(pass, env, in, row, kFirstHeatingColumn, third);
                else
                    WriteDashes(pass.sheet, row, kFirstHeatingColumn, kHeatingValueCount);
            }
        }
    }
}

} // namespace selvane::catalogue
