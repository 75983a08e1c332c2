#pragma once
// Catalogue rating of the KRVE series: the maker's catalogue capacities (TREM) per catalogue model,
// entering water temperature, water temperature difference step, catalogue series and air point, scaled
// by the speed factors (CFAC), corrected for a difference between two catalogue steps, completed by the
// water flow, the water pressure drop (CEF) and the leaving air (enthalphy). One core serves the rating
// at a pick, the candidate search and the catalogue page; their differences are the named options.
// Temperatures °F, air flow cfm, capacities Btu/h, water flow US gpm, water pressure drop ft of water.

#include "selection/rating/RatingData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// The catalogue model number of a KRVE size and the fins per inch the coil starts with:
// HW 03-08 -> 19-22 (14 FPI); CC 09, 12, 18 -> 23-25 (14), 24, 30 -> 26, 27 (16); FM and CM 12-36 -> 14-18
// (14). None for any other range and size.
struct KrveCatalogueModel {
    int modelNumber = 0;
    int catalogueFins = 0;
};
std::optional<KrveCatalogueModel> FindKrveCatalogueModel(std::string_view range, std::string_view size);

// The sizes of a KRVE range in catalogue order (HW 03, 04, 06, 08; CC 09 to 30; FM, CM 12 to 36).
std::vector<std::string> KrveRangeSizes(std::string_view range);

// Catalogue series code of the TREM rows by range: CC 6, HW 5, FM and CM 4, any other 0.
int KrveCatalogueSeriesCode(std::string_view range);

// Speed code of CFAC: High 3, Medium 2, Low 1.
int KrveSpeedCode(std::string_view speed);

// The air flow of a KRVE size at high speed in KData (standard or DC motor), as the 16-bit key of the
// catalogue rows between air points; 0 when KData has no such row.
std::int16_t KrveHighSpeedAirFlowKey(const engine::FanTables& fans, std::string_view range,
                                     std::string_view size, bool standardMotor);

// Fins per inch of the coil calculation of a KRVE size.
enum class KrveFins {
    TwelveWithGeometry, // 12 when the coil's geometry row is found, else the catalogue fins (rating, search)
    Twelve,             // always 12 (catalogue page, Standard pass)
    Catalogue,          // the catalogue fins, 14 or 16 (catalogue page, District Cooling pass)
};
int KrveCoilFins(const KrveCatalogueModel& model, bool geometryFound, KrveFins fins);

// Where the callers of the catalogue core differ.
struct KrveCatalogueOptions {
    bool snapEwt41_9 = true; // an entering water of 41.9 °F is keyed as 42.0
    bool snapEwt41_8 = true; // ... and so is 41.8 °F
    bool snapDelta16 = true; // a difference of 16.1 or 16.2 °F is rated as 16
    // A difference above 16 °F takes the step 16 with its correction, where the catalogue has no wider
    // step (the rating; a difference of 18 °F or more is met at the speeds other than the search's, which
    // keep the water flow the search balanced).
    bool step16Above16 = true;
    bool roundEnteringDryBulb = true; // leaving dry bulb from the entering dry bulb rounded to 0.1 °F
    KrveFins fins = KrveFins::TwelveWithGeometry;

    static KrveCatalogueOptions RatingSingleUnitWindow();
    static KrveCatalogueOptions RatingMultiUnitWindow(); // no 16.1/16.2 snap
    static KrveCatalogueOptions Search();                // 41.9 snap only; no step above 16
    static KrveCatalogueOptions CataloguePageStandard(); // as the search, EDB unrounded, always 12 FPI
    static KrveCatalogueOptions CataloguePageDC();       // as the page, no 41.9 snap, catalogue fins
};

struct KrveCatalogueInput {
    int modelNumber = 0;
    int seriesCode = 0;
    int speedCode = 0;
    std::int16_t highSpeedAirFlowKey = 0; // cfm, KData air flow of the size at high speed
    double ewtF = 0;                      // entering water, rounded to 0.1 °F by the caller
    double lwtF = 0;
    double edbF = 0;
    double ewbF = 0;
    double airFlowCfm = 0; // the fan air flow at the speed
    // The coil calculation's leaving wet bulb, kept when the enthalpy rows do not match; none when the coil
    // calculation failed.
    std::optional<double> coilLeavingWetBulbF{};
};

struct KrveCatalogueResult {
    bool ok = false;
    bool noCatalogueEntry = false; // the first TREM look-up found no row (the search drops the size)
    std::string message;           // why the rating failed
    float keyEwtF = 0;
    float deltaTF = 0;
    float stepF = 0;
    float factor = 0;
    double totCap = 0;
    double senCap = 0;
    double waterFlow = 0;
    double wpd = 0;
    double leavingDB = 0;
    double leavingWB = 0;
};

// The catalogue keys of the water temperatures: the entering water key, the difference, its catalogue step
// and the correction factor, into `result`. False, with result.message, when the difference is not above 0
// or has no catalogue step. The rating at a pick checks them before its coil calculation.
bool SetKrveWaterKeys(double ewtF, double lwtF, const KrveCatalogueOptions& options,
                      KrveCatalogueResult& result);

// Rates one catalogue model at one speed. A sensible capacity above the total is reduced by half a
// percent and, when still above it, cut to the total (the air cannot give more sensible than total heat).
// Fails, with a message, when the water temperature difference is not above 0 or has no catalogue step,
// when a TREM, CFAC or CEF row is missing, when the flow coefficient or the air flow is 0, or when neither
// the enthalpy rows nor the coil calculation give a leaving wet bulb.
KrveCatalogueResult KrveCatalogueRating(db::Connection& product,
                                        const std::vector<CatalogueEnthalpyRow>& enthalpy,
                                        const KrveCatalogueInput& input, const KrveCatalogueOptions& options);

} // namespace selvane::selection
