/*
 * Rates a unit from tabulated capacities instead of modelling its coil. SetKrveWaterKeys has to
 * run first, because the entering water key and step it leaves in the result select the TREM rows,
 * and its factor scales them. KrveCatalogueRating then reads one row at a catalogue air point or
 * three between points, applies the CFAC factors, and derives water flow, pressure drop and
 * leaving air from the rounded capacities. A stage that fails returns at once with ok false and a
 * message, keeping the figures reached so far. The small look-ups produce the model, series and
 * speed keys that callers pass in.
 */
#include "selection/rating/KrveCatalogue.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>

namespace selvane::selection {

namespace {

struct SizeModel {
    const char* range;
    const char* size;
    int modelNumber;
    int fins;
};

// FM and CM sizes of the same number share a model, and both ranges have series code 4, so they
// read the same TREM rows. The order of entries is the order KrveRangeSizes returns.
constexpr std::array<SizeModel, 19> kSizeModels{{
    {"HW", "03", 19, 14}, {"HW", "04", 20, 14}, {"HW", "06", 21, 14}, {"HW", "08", 22, 14},
    {"CC", "09", 23, 14}, {"CC", "12", 24, 14}, {"CC", "18", 25, 14}, {"CC", "24", 26, 16},
    {"CC", "30", 27, 16}, {"FM", "12", 14, 14}, {"FM", "18", 15, 14}, {"FM", "24", 16, 14},
    {"FM", "30", 17, 14}, {"FM", "36", 18, 14}, {"CM", "12", 14, 14}, {"CM", "18", 15, 14},
    {"CM", "24", 16, 14}, {"CM", "30", 17, 14}, {"CM", "36", 18, 14},
}};

// Catalogue constants.
constexpr double kStepFactorDivisor = 30;    // °F of difference per unit of the step correction
constexpr double kWaterHeat = 500;           // Btu/h per US gpm and °F of water
constexpr double kAirSensibleHeat = 1.08;    // Btu/h per cfm and °F of air
constexpr double kEnthalpyHeat = 13.3;       // ft³/lb: Btu/h over cfm x 60 gives Btu/lb
constexpr double kFeetPerPsi = 2.31;         // ft of water per psi
constexpr double kSensibleReduction = 0.995; // a sensible capacity above the total is reduced by this
constexpr double kWetBulbBelowDryBulb = 0.2; // °F
constexpr int kCatalogueCoil = 3;            // CEF rows of the 3-row coil
constexpr double kMinimumCatalogueCfm = 300;

struct AirPoint {
    double dryBulb;
    double wetBulb;
};
constexpr std::array<AirPoint, 3> kAirPoints{{{75, 63}, {80, 67}, {85, 71}}};
// These anchors and the spacings below follow from kAirPoints: 67 - 63 = 4 and 80 - 75 = 5. A
// changed air point needs them changed as well.
constexpr double kLowWetBulb = 63, kHighWetBulb = 67, kLowDryBulb = 75;
constexpr double kWetBulbSpacing = 4, kDryBulbSpacing = 5;

// The catalogue step of a water temperature difference: the difference itself at 8, 10, 12, 14, 16; else
// the step below it. None above 16, unless step16Above16.
std::optional<float> CatalogueStep(float deltaT, bool step16Above16) {
    // The exact match matters for 16: without it, a difference of exactly 16 would fall through
    // every test below and have no step when step16Above16 is off.
    for (const float step : {8.0F, 10.0F, 12.0F, 14.0F, 16.0F}) {
        if (deltaT == step)
            return step;
    }
    // A difference under 8 also takes step 8, which makes the later factor negative and raises the
    // capacity: 7 gives (7 - 8) / 30 = -0.033, a correction of 1.033.
    if (deltaT < 10)
        return 8.0F;
    if (deltaT < 12)
        return 10.0F;
    if (deltaT < 14)
        return 12.0F;
    if (deltaT < 16)
        return 14.0F;
    if (step16Above16)
        return 16.0F;
    return std::nullopt;
}

// The key columns common to the TREM statements; the entering water goes in as its one-decimal text.
std::vector<db::Value> TremKeys(const KrveCatalogueInput& input, float keyEwt, float step) {
    // A float 44.6 widened to double is about 44.5999985 and would not equal a double 44.6 in the
    // table; the detour through text gives the double nearest to the decimal. The order must match
    // the first four placeholders in FirstTremRow.
    return {input.modelNumber, rt::Val(rt::Format(keyEwt, "0.0")), static_cast<double>(step),
            input.seriesCode};
}

struct CatalogueRow {
    double tc = 0;
    double sc = 0;
};

// airKey and flowCondition are pasted into the statement, so they must stay literals chosen by the
// code; the values themselves are bound.
std::optional<CatalogueRow> FirstTremRow(db::Connection& product, std::string_view airKey,
                                         std::string_view flowCondition, std::vector<db::Value> keys,
                                         db::Value airValue, db::Value flowValue) {
    // Air value before flow value, as the last two placeholders stand in the statement.
    keys.push_back(std::move(airValue));
    keys.push_back(std::move(flowValue));
    db::Recordset rows;
    rows.Open(product,
              "select * from TREM where MODEL = ? and EWT = ? and DELTA = ? and SERIES = ? and " +
                  std::string(airKey) + " = ? and CFM " + std::string(flowCondition) + " ?",
              keys);
    if (rows.IsEOF())
        return std::nullopt;
    return CatalogueRow{rows.Field("tc").AsDouble(), rows.Field("sc").AsDouble()};
}

// Works on a copy of the result, so the keys and capacities already found travel with the message.
KrveCatalogueResult Failure(KrveCatalogueResult result, std::string message) {
    result.ok = false;
    result.message = std::move(message);
    return result;
}

std::string TremMissing(const KrveCatalogueInput& input, const KrveCatalogueResult& r,
                        const std::string& air) {
    return "No catalogue row for model " + std::to_string(input.modelNumber) + ", entering water " +
           rt::Format(r.keyEwtF, "0.0") + " °F, step " + rt::CStr(r.stepF) + " °F, series " +
           std::to_string(input.seriesCode) + " at " + air;
}

} // namespace

// Only the first two characters of the trimmed range count, while the size must match as text:
// "03" is found, "3" is not.
std::optional<KrveCatalogueModel> FindKrveCatalogueModel(std::string_view range, std::string_view size) {
    const std::string r = rt::Left(rt::Trim(range), 2);
    const std::string s = rt::Trim(size);
    for (const SizeModel& entry : kSizeModels) {
        if (r == entry.range && s == entry.size)
            return KrveCatalogueModel{entry.modelNumber, entry.fins};
    }
    return std::nullopt;
}

std::vector<std::string> KrveRangeSizes(std::string_view range) {
    const std::string r = rt::Left(rt::Trim(range), 2);
    std::vector<std::string> sizes;
    for (const SizeModel& entry : kSizeModels) {
        if (r == entry.range)
            sizes.emplace_back(entry.size);
    }
    return sizes;
}

int KrveCatalogueSeriesCode(std::string_view range) {
    const std::string r = rt::Left(rt::Trim(range), 2);
    if (r == "CC")
        return 6;
    if (r == "HW")
        return 5;
    if (r == "FM" || r == "CM")
        return 4;
    return 0;
}

int KrveSpeedCode(std::string_view speed) {
    const std::string s = rt::LCase(rt::Trim(speed));
    if (s == "high")
        return 3;
    if (s == "medium" || s == "mid")
        return 2;
    if (s == "low")
        return 1;
    return 0;
}

// The key is read only between air points, where it must equal a CFM value exactly. At an air
// point a 0 from a missing row has no effect.
std::int16_t KrveHighSpeedAirFlowKey(const engine::FanTables& fans, std::string_view range,
                                     std::string_view size, bool standardMotor) {
    const engine::KDataRow* row = fans.FindKData(range, size, "high", standardMotor ? "STANDARD" : "DC");
    return row != nullptr ? rt::CInt(row->airflowCfm) : std::int16_t{0};
}

// geometryFound counts only for TwelveWithGeometry: a CC 24, with 16 catalogue fins, gets 12 when
// the geometry row exists and 16 when it does not.
int KrveCoilFins(const KrveCatalogueModel& model, bool geometryFound, KrveFins fins) {
    constexpr int kGeometryFins = 12;
    switch (fins) {
    case KrveFins::TwelveWithGeometry:
        return geometryFound ? kGeometryFins : model.catalogueFins;
    case KrveFins::Twelve:
        return kGeometryFins;
    case KrveFins::Catalogue:
        break;
    }
    return model.catalogueFins;
}

KrveCatalogueOptions KrveCatalogueOptions::RatingSingleUnitWindow() {
    return {};
}

KrveCatalogueOptions KrveCatalogueOptions::RatingMultiUnitWindow() {
    KrveCatalogueOptions options;
    options.snapDelta16 = false;
    return options;
}

KrveCatalogueOptions KrveCatalogueOptions::Search() {
    KrveCatalogueOptions options;
    options.snapEwt41_8 = false;
    options.step16Above16 = false;
    return options;
}

// Builds on Search, and CataloguePageDC builds on this one, so a change to the search options
// reaches both catalogue passes unless they override it.
KrveCatalogueOptions KrveCatalogueOptions::CataloguePageStandard() {
    KrveCatalogueOptions options = Search();
    options.roundEnteringDryBulb = false;
    options.fins = KrveFins::Twelve;
    return options;
}

KrveCatalogueOptions KrveCatalogueOptions::CataloguePageDC() {
    KrveCatalogueOptions options = CataloguePageStandard();
    options.snapEwt41_9 = false;
    options.fins = KrveFins::Catalogue;
    return options;
}

bool SetKrveWaterKeys(double ewtF, double lwtF, const KrveCatalogueOptions& options, KrveCatalogueResult& r) {
    r.keyEwtF = static_cast<float>(ewtF);
    // Runs before the difference is taken, so the snapped key counts in it: 41.9 entering and 52.0
    // leaving give 10.0, not 10.1. The comparison is in single precision on both sides and relies
    // on the caller's rounding to 0.1.
    if ((options.snapEwt41_9 && r.keyEwtF == 41.9F) || (options.snapEwt41_8 && r.keyEwtF == 41.8F))
        r.keyEwtF = 42.0F;
    r.deltaTF = engine::RoundTo(lwtF - r.keyEwtF, 1);
    if (options.snapDelta16 && (r.deltaTF == 16.2F || r.deltaTF == 16.1F))
        r.deltaTF = 16.0F;
    // The negated form also fails a NaN difference, which a plain "<= 0" would let through.
    if (!(r.deltaTF > 0)) {
        r.message = "The water temperature difference " + rt::CStr(r.deltaTF) + " °F is not above 0";
        return false;
    }
    const std::optional<float> step = CatalogueStep(r.deltaTF, options.step16Above16);
    if (!step) {
        r.message = "No catalogue step for a water temperature difference of " + rt::CStr(r.deltaTF) + " °F";
        return false;
    }
    r.stepF = *step;
    // The step is already 8 here; moving 7.9 up to it makes the factor 0 and lets the water flow
    // be computed with 8.
    if (r.deltaTF == 7.9F)
        r.deltaTF = 8.0F;
    // A difference of 11.5 takes step 10, so the factor is 1.5 / 30 = 0.05 and the capacities are
    // later multiplied by 0.95.
    r.factor = engine::RoundTo((r.deltaTF - r.stepF) / kStepFactorDivisor, 3);
    return true;
}

KrveCatalogueResult KrveCatalogueRating(db::Connection& product,
                                        const std::vector<CatalogueEnthalpyRow>& enthalpy,
                                        const KrveCatalogueInput& input,
                                        const KrveCatalogueOptions& options) {
    KrveCatalogueResult r;

    if (!SetKrveWaterKeys(input.ewtF, input.lwtF, options, r))
        return r;
    // The air flow is a divisor in both leaving air formulas, so zero, negative and NaN values
    // stop here.
    if (!(input.airFlowCfm > 0))
        return Failure(r, "The air flow is 0");

    // Catalogue capacities at the air point, or interpolated between the points.
    const std::vector<db::Value> keys = TremKeys(input, r.keyEwtF, r.stepF);
    bool atAirPoint = false;
    // Dry and wet bulb must both equal the same pair exactly: 80/67 is an air point, 80/66 is
    // interpolated.
    for (const AirPoint& point : kAirPoints)
        atAirPoint = atAirPoint || (input.edbF == point.dryBulb && input.ewbF == point.wetBulb);
    // The cast loses nothing, as the wet bulbs of the air points are whole numbers. Between points
    // the 67 °F row is read as the upper anchor.
    const double firstWetBulb = atAirPoint ? static_cast<int>(input.ewbF) : kHighWetBulb;
    const auto first = FirstTremRow(product, "WBT", ">=", keys, firstWetBulb, kMinimumCatalogueCfm);
    if (!first) {
        // Raised for this look-up alone; a missing interpolation row further down is an ordinary
        // failure.
        r.noCatalogueEntry = true;
        return Failure(r, TremMissing(input, r, "wet bulb " + rt::CStr(firstWetBulb) + " °F"));
    }
    db::Recordset factors;
    factors.Open(product, "select * from CFAC where MODEL = ? and SPEED = ?",
                 {input.modelNumber, input.speedCode});
    if (factors.IsEOF())
        return Failure(r, "No speed factors for model " + std::to_string(input.modelNumber) + ", speed " +
                              std::to_string(input.speedCode));
    const double tH = factors.Field("tH").AsDouble();
    const double sH = factors.Field("SH").AsDouble();

    double totalBase = first->tc;
    double sensibleBase = first->sc;
    if (!atAirPoint) {
        const db::Value flowKey = static_cast<std::int64_t>(input.highSpeedAirFlowKey);
        const auto low = FirstTremRow(product, "WBT", "=", keys, kLowWetBulb, flowKey);
        if (!low)
            return Failure(
                r, TremMissing(input, r,
                               "wet bulb 63 °F and " + std::to_string(input.highSpeedAirFlowKey) + " cfm"));
        const auto dry = FirstTremRow(product, "DBT", "=", keys, kLowDryBulb, flowKey);
        if (!dry)
            return Failure(
                r, TremMissing(input, r,
                               "dry bulb 75 °F and " + std::to_string(input.highSpeedAirFlowKey) + " cfm"));
        // Total follows the wet bulb and sensible the dry bulb, both on a straight line. With
        // 10000 at 63 °F and 12000 at 67 °F, 65 °F gives 11000. Nothing clamps the line, so 69 °F
        // extrapolates to 13000.
        totalBase = low->tc + (input.ewbF - kLowWetBulb) * (first->tc - low->tc) / kWetBulbSpacing;
        sensibleBase = dry->sc + (input.edbF - kLowDryBulb) * (first->sc - dry->sc) / kDryBulbSpacing;
    }
    const double correction = r.factor == 0 ? 1.0 : static_cast<double>(1.0F - r.factor);
    r.totCap = engine::RoundTo(correction * tH * totalBase, 0);
    r.senCap = engine::RoundTo(correction * sH * sensibleBase, 0);
    // With a total of 20000, a sensible 20050 becomes 19950, while 20500 would still be 20398
    // after the reduction and is cut to 20000.
    if (r.senCap > r.totCap)
        r.senCap = std::min(r.totCap, static_cast<double>(engine::RoundTo(r.senCap * kSensibleReduction, 0)));

    // Water side.
    r.waterFlow = engine::RoundTo(r.totCap / (r.deltaTF * kWaterHeat), 2);
    db::Recordset coil;
    coil.Open(product, "select * from CEF where MODEL = ? and COIL = ?", {input.modelNumber, kCatalogueCoil});
    // A missing row and a stored 0 end in the same failure, before the coefficient is used as a
    // divisor.
    const double cvf = coil.IsEOF() ? 0 : coil.Field("CVF").AsDouble();
    if (cvf == 0)
        return Failure(r, "No flow coefficient for model " + std::to_string(input.modelNumber));
    // Pressure drop grows with the square of the flow: 6 US gpm through a coefficient of 3 gives 4
    // psi, or 9.24 ft.
    r.wpd = (r.waterFlow / cvf) * (r.waterFlow / cvf) * kFeetPerPsi;

    // Leaving air: dry bulb from the sensible heat, wet bulb from the enthalpy drop.
    const double enteringDry = options.roundEnteringDryBulb ? engine::RoundTo(input.edbF, 1) : input.edbF;
    // For example, 80 °F entering with 10800 Btu/h sensible at 1000 cfm leaves at 80 - 10800 /
    // 1080 = 70 °F.
    r.leavingDB = enteringDry - r.senCap / (input.airFlowCfm * kAirSensibleHeat);
    // 24000 Btu/h at 1000 cfm gives 24000 x 13.3 / 60000 = 5.32 Btu/lb.
    const float drop = engine::RoundTo(r.totCap * kEnthalpyHeat / (input.airFlowCfm * 60), 2);
    // The coil's value stands unless a pair of enthalpy rows below replaces it.
    std::optional<double> leavingWB = input.coilLeavingWetBulbF;
    for (const CatalogueEnthalpyRow& entering : enthalpy) {
        // The entering wet bulb comes rounded to 0.1 °F in single precision (64.4 °F as 64.40000153): its
        // row of one-decimal wet bulbs is found in that precision.
        if (static_cast<float>(entering.wetBulbF) != static_cast<float>(input.ewbF))
            continue;
        // Both sides are rounded to 0.1, so an entering enthalpy of 31.60 less 5.32 looks for
        // 26.3. The first row that rounds to it wins; when none does, the coil's value remains.
        const float target = engine::RoundTo(entering.enthalpy - drop, 1);
        for (const CatalogueEnthalpyRow& leaving : enthalpy) {
            if (engine::RoundTo(leaving.enthalpy, 1) == target) {
                leavingWB = leaving.wetBulbF;
                break;
            }
        }
        break;
    }
    if (!leavingWB)
        return Failure(r,
                       "No leaving wet bulb: the enthalpy rows give none, and the coil calculation failed");
    r.leavingWB = *leavingWB;
    // Wet bulb cannot exceed dry bulb in real air, but the two come from separate formulas and may
    // cross: 55.4 against a dry bulb of 55.0 becomes 54.8.
    if (r.leavingWB > r.leavingDB)
        r.leavingWB = r.leavingDB - kWetBulbBelowDryBulb;
    r.ok = true;
    return r;
}

} // namespace selvane::selection
