#include "catalogue/KrvePageRows.h"

#include "catalogue/CatalogueModelCode.h"
#include "engine/conversion/RoundTo.h"
#include "engine/conversion/UnitConversion.h"
#include "platform/runtime/NumberText.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/RatingSteps.h"

namespace selvane::catalogue {

namespace {

constexpr double kPageLargestPressureDropFtwg = 60;
constexpr std::size_t kBlueFin = 0, kGoldFin = 1, kCopperFin = 2; // special requests sq1 to sq3

// The unit the page rates as: the range, design and captions of the page, at the speed of the row (so the
// page's largest water pressure drop holds at every speed), no ESP, the leaving-water basis.
engine::UnitRecord PageUnit(const KrvePageInputs& inputs) {
    engine::UnitRecord unit;
    unit.series = "KRVE";
    unit.range = inputs.range;
    unit.Type = inputs.districtCooling ? "DC" : "Std";
    unit.esp = 0;
    unit.unit.ALT = "Ft";
    unit.unit.Temp = inputs.temp;
    unit.unit.wpd = "ft.wg";
    unit.unit.esp = "Pa";
    unit.CW.totcapopt = "LWT";
    unit.sq[kBlueFin] = inputs.coating == "Blue";
    unit.sq[kGoldFin] = inputs.coating == "Gold";
    unit.sq[kCopperFin] = inputs.coating == "Copper";
    return unit;
}

} // namespace

KrvePageRows RateKrvePage(selection::RatingData& data, engine::Notifier& notifier, const KrvePageInputs& inputs) {
    KrvePageRows page;
    const selection::KrveCatalogueOptions options = inputs.districtCooling
                                                        ? selection::KrveCatalogueOptions::CataloguePageDC()
                                                        : selection::KrveCatalogueOptions::CataloguePageStandard();
    const auto toF = [&](double value) { return engine::UnitConvert(data.conversion, value, inputs.temp, "°F"); };
    selection::KrveCatalogueResult keys;
    if (!selection::SetKrveWaterKeys(engine::RoundTo(toF(inputs.enteringWater), 1), toF(inputs.leavingWater),
                                     options, keys)) {
        page.refusal = "The chilled water temperature difference of " + rt::CStr(keys.deltaTF) +
                       " °F has no step in the KRVE catalogue, which rates differences of 8 to 16 °F. "
                       "Please change the entering or leaving water temperature.";
        return page;
    }

    const selection::RatingDataReads reads(data);
    engine::UnitRecord unit = PageUnit(inputs);
    selection::RatingConditions conditions;
    conditions.cooling = {inputs.dryBulb,      inputs.wetBulb, inputs.enteringWater, inputs.leavingWater, 0,
                          kPageLargestPressureDropFtwg};
    const auto convert = [&](double value, const char* from, const std::string& to, int decimals) {
        return engine::RoundTo(engine::UnitConvert(data.conversion, value, from, to), decimals);
    };
    for (const std::string& size : selection::KrveRangeSizes(inputs.range)) {
        unit.model = size;
        const std::string model = CatalogueModelCode(inputs.series, inputs.range, size, "CC",
                                                     inputs.districtCooling ? "DC" : "Std", 0, "G2", "",
                                                     {"", inputs.fiftyHertz});
        for (const selection::FanSpeed speed : selection::kRatingSpeeds) {
            const std::string speedText(selection::SpeedText(speed));
            unit.Speed = speedText;
            selection::RatingContext rating{data, notifier, unit, conditions, {}};
            const selection::KrveSizeRating rated = selection::RateKrveSize(
                rating, inputs.range, size, speedText, selection::KrveSpeedCode(speedText), options);
            if (rated.missing.empty())
                page.coilRows = rated.in.Rows;
            if (rated.missing.empty() && !rated.coilMissingData && rated.catalogue.noCatalogueEntry)
                break; // the catalogue has no entry for this size from this speed on
            KrvePageRow row{model, speedText, std::nullopt};
            if (rated.missing.empty() && !rated.coilMissingData && rated.catalogue.ok) {
                const engine::CoilResult& out = rated.out;
                row.values = std::array<float, 8>{
                    convert(out.AirFlow, "cfm", inputs.flow, 0),
                    convert(out.TotCap, "Btuh", inputs.duty, 2),
                    convert(out.SenCap, "Btuh", inputs.duty, 2),
                    convert(out.AirOut.DB, "°F", inputs.temp, 1),
                    convert(out.AirOut.WB, "°F", inputs.temp, 1),
                    convert(out.FlowRate, "USgpm", inputs.waterFlow, 3),
                    convert(out.WPD, "ft.wg", inputs.pressureDrop, 2),
                    engine::RoundTo(rated.fan.kW, 1)};
            }
            page.rows.push_back(std::move(row));
        }
    }
    return page;
}

} // namespace selvane::catalogue
