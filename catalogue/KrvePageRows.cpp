#include "catalogue/KrvePageRows.h"

#include "catalogue/CatalogueModelCode.h"
#include "engine/conversion/RoundTo.h"
#include "engine/conversion/UnitConversion.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/RatingSteps.h"

#include <limits>

namespace selvane::catalogue {

namespace {

// The page writes every row the catalogue rates, whatever its water pressure drop.
constexpr double kNoPressureDropLimit = std::numeric_limits<double>::infinity();
constexpr std::size_t kBlueFin = 0, kGoldFin = 1, kCopperFin = 2; // special requests sq1 to sq3
// The page's differences of chilled water temperature: above 0 up to 16.2 °F (16.1 and 16.2 °F count as
// the catalogue's highest step, 16 °F; a difference below 8 °F takes the step 8 °F with its correction).
constexpr double kLargestDifferenceF = 16.2;
constexpr double kFahrenheitPerKelvin = 1.8;

// A temperature of the window (in its caption), with the °F by which the catalogue is keyed.
std::string TemperatureText(double shown, const std::string& caption, double fahrenheit) {
    const std::string text = rt::CStr(shown) + " " + caption;
    return rt::Trim(caption) == "°F" ? text : text + " (" + rt::CStr(engine::RoundTo(fahrenheit, 1)) + " °F)";
}

// A difference of temperature in °F, in the window's caption and in °F.
std::string DifferenceText(double differenceF, const std::string& caption) {
    const std::string fahrenheit = rt::CStr(engine::RoundTo(differenceF, 1)) + " °F";
    if (rt::Trim(caption) == "°F")
        return fahrenheit;
    return rt::CStr(engine::RoundTo(differenceF / kFahrenheitPerKelvin, 1)) + " " + caption + " (" +
           fahrenheit + ")";
}

// The unit the page rates as: the range, design and captions of the page, at the speed of the row, no ESP,
// the leaving-water basis.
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
        page.refusal = "The chilled water temperature difference of " +
                       DifferenceText(keys.deltaTF, inputs.temp) +
                       " is outside the KRVE catalogue, which rates differences above 0 up to " +
                       DifferenceText(kLargestDifferenceF, inputs.temp) +
                       ". Please change the entering or leaving water temperature.";
        return page;
    }

    const selection::RatingDataReads reads(data);
    engine::UnitRecord unit = PageUnit(inputs);
    selection::RatingConditions conditions;
    conditions.cooling = {inputs.dryBulb,      inputs.wetBulb, inputs.enteringWater, inputs.leavingWater, 0,
                          kNoPressureDropLimit};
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
    if (page.rows.empty())
        page.noRowsReason = "the KRVE catalogue of range " + inputs.range +
                            " lists no ratings for chilled water entering at " +
                            TemperatureText(inputs.enteringWater, inputs.temp, keys.keyEwtF) +
                            " with a difference of " + DifferenceText(keys.deltaTF, inputs.temp) +
                            ". Please change the chilled water temperatures.";
    return page;
}

} // namespace selvane::catalogue
