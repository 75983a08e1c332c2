#include "selection/rating/KrveCatalogueBasis.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace selvane::selection {

namespace {

constexpr double kWaterHeat = 500;   // Btu/h per US gpm and °F of water
constexpr float kStartingRiseF = 10; // °F, when the coil calculation's rise is outside the catalogue
constexpr double kLowestStepF = 8, kHighestStepF = 16; // °F, the catalogue's water temperature steps
constexpr int kBalanceIterations = 20;
constexpr double kStepFactorDivisor = 30; // °F of difference per unit of the catalogue's step correction

} // namespace

KrveCatalogueResult KrveCatalogueAtWaterFlow(db::Connection& product,
                                             const std::vector<CatalogueEnthalpyRow>& enthalpy,
                                             KrveCatalogueInput input, double flowUsgpm, double startRiseF,
                                             const KrveCatalogueOptions& options) {
    KrveCatalogueResult result;
    if (!(flowUsgpm > 0)) {
        result.message = "No water flow is given";
        return result;
    }
    // The coil calculation's rise is a good start when the catalogue covers it.
    float requested = startRiseF >= kLowestStepF && startRiseF <= kHighestStepF
                          ? engine::RoundTo(startRiseF, 1)
                          : kStartingRiseF;
    float keyEwt = static_cast<float>(input.ewtF);
    float below = 0; // a difference whose capacity asks for a larger one
    float above = 0; // a difference whose capacity asks for a smaller one
    KrveCatalogueResult best;
    double bestMismatch = 0;
    for (int i = 0; i < kBalanceIterations; ++i) {
        input.lwtF = static_cast<double>(keyEwt) + requested;
        result = KrveCatalogueRating(product, enthalpy, input, options);
        if (!result.ok)
            return result;
        keyEwt = result.keyEwtF;
        const double balanced = result.totCap / (kWaterHeat * flowUsgpm);
        const double mismatch = balanced - requested;
        if (engine::RoundTo(balanced, 1) == requested || engine::RoundTo(balanced, 1) == result.deltaTF)
            return result;
        if (i == 0 || std::abs(mismatch) < bestMismatch) {
            best = result;
            bestMismatch = std::abs(mismatch);
        }
        (mismatch > 0 ? below : above) = requested;
        // Newton step: the capacity falls by about 1/30 of itself per °F of difference above a step.
        float next = engine::RoundTo(requested + mismatch / (1 + balanced / kStepFactorDivisor), 1);
        const bool bracketed = below > 0 && above > 0;
        if (bracketed && (next <= std::min(below, above) || next >= std::max(below, above)))
            next = engine::RoundTo((below + above) / 2, 1);
        if (next == requested || next == below || next == above)
            return best;
        requested = next;
    }
    result.ok = false;
    result.message =
        "The catalogue capacity does not balance with the water flow of " + rt::CStr(flowUsgpm) + " USgpm";
    return result;
}

KrveCatalogueResult KrveCatalogueAfterCoil(RatingData& data, KrveCatalogueInput keys,
                                           const engine::CoilInput& in, engine::CoilResult& out,
                                           bool waterFlowBasis, const KrveCatalogueOptions& options) {
    keys.ewtF = in.EWT;
    keys.lwtF = in.LWT;
    keys.edbF = in.EDB;
    keys.ewbF = in.EWB;
    keys.airFlowCfm = in.AirFlow;
    if (out.Error == engine::kCoilOk)
        keys.coilLeavingWetBulbF = out.AirOut.WB;
    KrveCatalogueResult catalogue =
        waterFlowBasis ? KrveCatalogueAtWaterFlow(data.product, data.catalogueEnthalpy, keys, in.FlowRate,
                                                  out.LWT - in.EWT, options)
                       : KrveCatalogueRating(data.product, data.catalogueEnthalpy, keys, options);
    if (!catalogue.ok)
        return catalogue;
    if (catalogue.wpd > in.MaxWPD) {
        catalogue.ok = false;
        catalogue.message = "The catalogue water pressure drop of " + rt::CStr(catalogue.wpd) +
                            " ft.wg is above the largest of " + rt::CStr(in.MaxWPD) + " ft.wg";
        return catalogue;
    }
    out.AirFlow = in.AirFlow;
    out.TotCap = catalogue.totCap;
    out.SenCap = catalogue.senCap;
    out.FlowRate = catalogue.waterFlow;
    out.WPD = catalogue.wpd;
    out.EWT = in.EWT;
    out.LWT = waterFlowBasis ? static_cast<double>(catalogue.keyEwtF) + static_cast<double>(catalogue.deltaTF)
                             : in.LWT;
    out.AirOut.DB = catalogue.leavingDB;
    out.AirOut.WB = catalogue.leavingWB;
    return catalogue;
}

} // namespace selvane::selection
