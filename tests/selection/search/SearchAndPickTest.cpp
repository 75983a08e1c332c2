// The unit stored is the unit picked, over the demo databases of the program folder: for every series and
// range, both designs, coil types CC and HC, both windows, both water-side bases and both unit systems the
// search lists its candidates, each candidate is picked (rated as the pick rates it), and the picked unit
// holds, at the speed of the search, the figures of its row within the rounding of the grid. Every listed
// candidate is also a believable coil: its water pressure drop within the limit given, its tube velocity and
// its duty per cfm in the range of real units, its sensible duty not above its total, its value on the
// basis inside the band, and, picked, a rated unit whose air flow and sound fall with the speed.

#include "engine/messages/Notifier.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/FanCoilRating.h"
#include "selection/search/ModelSearch.h"
#include "tests/selection/search/DemoDataFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace selvane::selection {
namespace {

class QuietNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

constexpr double kFtPerSecondPerUsgpmAndCircuit = 3.394; // water velocity in a 3/8 in tube
constexpr double kUsgpmToLps = 0.06309020;
constexpr double kFtwgToKpa = 2.98898;
constexpr double kBtuhToKw = 0.000293071;
constexpr double kCfmToLps = 0.4719474;

// Believable coils (item by item of the plausibility checks).
constexpr double kLowestTubeVelocity = 1.0, kHighestTubeVelocity = 8.0; // ft/s
constexpr double kHighestWaterPressureDrop = 20.0;                      // ft of water
constexpr double kLowestBtuhPerCfm = 15, kHighestBtuhPerCfm = 50;

struct Combination {
    std::string series;
    std::string rangeText; // the range box's text
    std::string type;      // "Std", "DC"
    std::string coilType;  // "CC", "HC"
    SelectionWindow window = SelectionWindow::SingleUnit;
    std::string waterBasis; // "LWT", "WFR"
    bool international = false;
    std::string speed; // "High", "Medium", "Low"
    std::string basis; // "AFR", "TC", "SC"

    std::string Name() const {
        return series + " " + rangeText.substr(0, 2) + " " + type + " " + coilType + " " +
               (window == SelectionWindow::SingleUnit ? "single" : "multi") + " " + waterBasis + " " +
               (international ? "SI" : "IP") + " " + speed + " " + basis;
    }
};

std::vector<std::string> RangeTexts(const std::string& series) {
    if (series == "QBRA")
        return {"CB  Ceiling Concealed", "CE  Ceiling Exposed", "VC  Vertical Concealed",
                "VE  Vertical Exposed"};
    if (series == "KRVE")
        return {"CC  Cassette", "HW  High Wall", "FM  Floor Mounted", "CM  Ceiling Mounted"};
    return {"CB  Ceiling Concealed"};
}

// Every combination of a series; the fan speed and the selection basis turn with the combination, so that
// each is met without multiplying the table.
std::vector<Combination> CombinationsOf(const std::string& series) {
    static const std::array<const char*, 3> kSpeeds{"High", "Medium", "Low"};
    static const std::array<const char*, 3> kBases{"AFR", "TC", "SC"};
    std::vector<Combination> all;
    for (const std::string& range : RangeTexts(series))
        for (const char* type : {"Std", "DC"})
            for (const char* coilType : {"CC", "HC"}) {
                if (series == "KRVE" && std::string(coilType) == "HC")
                    continue; // KRVE has no heating coil
                for (const SelectionWindow window : {SelectionWindow::SingleUnit, SelectionWindow::MultiUnit})
                    for (const char* waterBasis : {"LWT", "WFR"})
                        for (const bool international : {false, true}) {
                            const std::size_t n = all.size();
                            all.push_back({series, range, type, coilType, window, waterBasis, international,
                                           kSpeeds[n % 3], kBases[(n / 3) % 3]});
                        }
            }
    return all;
}

// The engineer's targets: a unit in the middle of the series (air flow cfm, total and sensible Btuh).
struct Targets {
    double airFlow, total, sensible;
};
Targets TargetsOf(const std::string& series) {
    if (series == "QDRU" || series == "ZOLT")
        return {1400, 38000, 29000};
    return {600, 18000, 13000};
}

// The request of a combination, in its unit system. On the leaving-water basis the band takes in every
// size; on the water-flow basis the water flow is the one of the target's duty (a 10 °F rise, 16 °F for
// district cooling) and the band the sizes around the target, as an engineer gives them.
SearchRequest RequestOf(const Combination& c, CoilDesignInputs& heating) {
    const bool si = c.international;
    const bool dc = c.type == "DC";
    const bool districtCooling = dc && c.series != "KRVE"; // KRVE's "DC" is its motor
    const bool waterFlowGiven = c.waterBasis == "WFR";
    const Targets targets = TargetsOf(c.series);
    SearchRequest request;
    engine::UnitRecord& unit = request.unit;
    unit.series = c.series + " ";
    unit.range = c.rangeText.substr(0, 2);
    unit.Type = c.type;
    unit.CoilType = c.coilType;
    unit.Speed = c.speed;
    unit.Basis = c.basis;
    unit.Units = si ? "International" : "Imperial";
    unit.unit = si ? engine::UnitCaptions{"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"}
                   : engine::UnitCaptions{"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    const double espPa = unit.range != "CB" ? 0 : c.series == "QBRA" ? 30 : 50;
    unit.esp = si ? espPa : espPa / 249.0889;
    unit.AFR = si ? targets.airFlow * kCfmToLps : targets.airFlow;
    unit.CW.TotCap = si ? targets.total * kBtuhToKw : targets.total;
    unit.CW.SenCap = si ? targets.sensible * kBtuhToKw : targets.sensible;
    unit.CW.totcapopt = c.waterBasis;
    unit.HW.totcapopt = c.waterBasis;
    const double rise = districtCooling ? 16 : 10;
    const double flow = targets.total / (500 * rise);
    const auto temp = [si](double f) { return si ? (f - 32) / 1.8 : f; };
    const double maxWpd = si ? kHighestWaterPressureDrop * kFtwgToKpa : kHighestWaterPressureDrop;
    const double lwt = waterFlowGiven ? 0 : temp(districtCooling ? 56 : 55);
    const double wfr = waterFlowGiven ? (si ? flow * kUsgpmToLps : flow) : 0;
    heating = {temp(70),
               temp(60),
               temp(140),
               waterFlowGiven ? 0 : temp(120),
               waterFlowGiven ? (si ? 1.5 * kUsgpmToLps : 1.5) : 0,
               maxWpd};

    SearchWindowInputs& w = request.window;
    w.tolerance1Percent = waterFlowGiven ? 35 : 70;
    w.tolerance2Percent = waterFlowGiven ? 35 : 300;
    w.cooling = {temp(80), temp(67), temp(districtCooling ? 40 : 45), lwt, wfr, maxWpd};
    w.altitude = 0;
    w.seriesText = c.series;
    w.rangeText = c.rangeText;
    w.speedText = c.speed;
    w.unitTypeText = dc ? "District Cooling" : "Standard";
    w.powerSupplyText = c.series == "KRVE" ? "220/240 50 Hz." : "220V/1P/50 Hz.";
    w.window = c.window;
    return request;
}

// A grid text read as a number.
double Cell(const GridRow& row, std::size_t column) {
    return std::stod(row[column]);
}

// The stored figure agrees with the grid's within half a unit of the grid's last digit and of the
// record's last digit (plus a little for the conversions).
void ExpectAgrees(double stored, double shown, double gridStep, double storedStep, const char* what) {
    EXPECT_NEAR(stored, shown, gridStep / 2 + storedStep / 2 + 1e-9) << what;
}

const engine::SpeedPerformance& BlockAt(const engine::UnitRecord& unit, FanSpeed speed) {
    return speed == FanSpeed::High     ? unit.CoolHigh
           : speed == FanSpeed::Medium ? unit.CoolMedium
                                       : unit.CoolLow;
}

class SearchAndPick : public testing::DemoDataSuite<::testing::TestWithParam<const char*>> {
protected:
    // Checks one listed candidate as a believable coil.
    void CheckBelievable(const Combination& c, const SearchRequest& request, const SearchResult& result,
                         const Candidate& candidate, const PassOutcome& pass) {
        const GridRow& row = candidate.cells;
        const bool si = c.international;
        const double flowUsgpm = si ? Cell(row, 10) / kUsgpmToLps : Cell(row, 10);
        const double wpdFt = si ? Cell(row, 11) / kFtwgToKpa : Cell(row, 11);
        const double totalBtuh = si ? Cell(row, 4) / kBtuhToKw : Cell(row, 4);
        const double cfm = si ? Cell(row, 3) / kCfmToLps : Cell(row, 3);
        const double velocity = flowUsgpm * kFtPerSecondPerUsgpmAndCircuit / pass.circuits;
        EXPECT_LE(Cell(row, 11), request.window.cooling.maxWPD + 0.005)
            << "water pressure drop above the limit";
        EXPECT_LE(wpdFt, kHighestWaterPressureDrop + 0.01) << "water pressure drop";
        EXPECT_LE(Cell(row, 5), Cell(row, 4)) << "sensible above total";
        if (c.waterBasis == "LWT") { // on the water-flow basis the engineer's flow sets these, not the coil
            EXPECT_GE(velocity, kLowestTubeVelocity) << "tube velocity";
            EXPECT_LE(velocity, kHighestTubeVelocity) << "tube velocity";
            EXPECT_GE(totalBtuh / cfm, kLowestBtuhPerCfm) << "Btuh per cfm";
            EXPECT_LE(totalBtuh / cfm, kHighestBtuhPerCfm) << "Btuh per cfm";
        }
        const std::size_t basisColumn = c.basis == "AFR" ? 3 : c.basis == "TC" ? 4 : 5;
        EXPECT_GE(Cell(row, basisColumn) + 0.5, result.band.lower) << "shown value below the band";
        EXPECT_LE(Cell(row, basisColumn) - 0.5, result.band.upper) << "shown value above the band";
    }

    // Picks the candidate as the pick does and compares the stored unit with its row.
    void CheckPick(const Combination& c, const SearchRequest& request, const SearchResult& result,
                   const Candidate& candidate, const CoilDesignInputs& heating) {
        const GridRow& row = candidate.cells;
        engine::UnitRecord unit = request.unit;
        ApplySearchToUnit(result, unit);
        unit.model = row[1];
        unit.rows = static_cast<std::int16_t>(row[2] == "A" ? 3 : row[2] == "B" ? 4 : std::stoi(row[2]));
        const RatingConditions conditions = PickConditions(request, result, heating);
        const bool multi = c.window == SelectionWindow::MultiUnit;
        QuietNotifier notifier;
        const RatingReport report =
            c.series == "KRVE"   ? RateFromCatalogue(*data_, notifier, unit, conditions,
                                                   multi ? KrveCatalogueOptions::RatingMultiUnitWindow()
                                                           : KrveCatalogueOptions::RatingSingleUnitWindow())
              : c.series == "QDRU" ? RateDuctedFanCoil(*data_, notifier, unit, conditions)
                                 : RateFanCoil(*data_, notifier, unit, conditions,
                                               multi ? FanCoilWindowOptions::MultiUnitWindow()
                                                     : FanCoilWindowOptions::SingleUnitWindow());
        ASSERT_TRUE(report.IsRated()) << report.failures.front().message;
        EXPECT_TRUE(notifier.messages.empty()) << notifier.messages.front();

        // At the speed of the search the unit holds its row: air flow in whole units, duties to two
        // decimals (whole Btuh in rows "A" and "B"), temperatures to 0.1 in the grid, water flow, drop.
        const engine::SpeedPerformance& b = BlockAt(unit, FanSpeedOf(unit.Speed));
        const bool wholeDuties = (row[2] == "A" || row[2] == "B") && unit.unit.cap == "Btuh";
        const double dutyStep = wholeDuties ? 1 : 0.01;
        EXPECT_EQ(b.AFR, Cell(row, 3)) << "air flow";
        ExpectAgrees(b.TotCap, Cell(row, 4), dutyStep, 0.01, "total duty");
        ExpectAgrees(b.SenCap, Cell(row, 5), dutyStep, 0.01, "sensible duty");
        ExpectAgrees(b.ldb, Cell(row, 6), 0.1, 0.01, "leaving dry bulb");
        ExpectAgrees(b.lwb, Cell(row, 7), 0.1, 0.01, "leaving wet bulb");
        ExpectAgrees(b.EWT, Cell(row, 8), 0.1, 0.01, "entering water");
        ExpectAgrees(b.LWT, Cell(row, 9), 0.1, 0.01, "leaving water");
        ExpectAgrees(b.wfr, Cell(row, 10), 0.001, 0.001, "water flow");
        ExpectAgrees(b.wpd, Cell(row, 11), 0.01, 0.01, "water pressure drop");

        // Air flow and sound fall with the speed.
        EXPECT_GT(unit.CoolHigh.AFR, unit.CoolMedium.AFR);
        EXPECT_GT(unit.CoolMedium.AFR, unit.CoolLow.AFR);
        EXPECT_GT(unit.SoundHigh.Overall(), unit.SoundMedium.Overall());
        EXPECT_GT(unit.SoundMedium.Overall(), unit.SoundLow.Overall());
    }
};

TEST_P(SearchAndPick, StoredUnitIsTheRowPickedAndEveryCandidateIsBelievable) {
    std::size_t listed = 0;
    for (const Combination& c : CombinationsOf(GetParam())) {
        SCOPED_TRACE(c.Name());
        CoilDesignInputs heating;
        const SearchRequest request = RequestOf(c, heating);
        QuietNotifier notifier;
        const SearchResult result = c.series == "KRVE" ? SearchCatalogueModels(*data_, notifier, request)
                                                       : SearchModels(*data_, notifier, request);
        EXPECT_TRUE(notifier.messages.empty()) << notifier.messages.front();
        EXPECT_TRUE(result.notices.empty()) << result.notices.front().text;
        std::size_t next = 0;
        for (const PassOutcome& pass : result.passes) {
            if (pass.verdict != PassVerdict::Listed)
                continue;
            ASSERT_LT(next, result.candidates.size());
            const Candidate& candidate = result.candidates[next++];
            SCOPED_TRACE("size " + candidate.cells[1] + " rows " + candidate.cells[2]);
            CheckBelievable(c, request, result, candidate, pass);
            if (c.series != "ZOLT") // a ZOLT pick rates nothing: it keeps the row's figures
                CheckPick(c, request, result, candidate, heating);
        }
        EXPECT_EQ(next, result.candidates.size());
        listed += next;
    }
    // The table is not vacuous: several sizes are listed in each combination on the average.
    EXPECT_GT(listed, CombinationsOf(GetParam()).size() * 2);
}

INSTANTIATE_TEST_SUITE_P(Series, SearchAndPick, ::testing::Values("QBRA", "QDRU", "ZOLT", "KRVE"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace selvane::selection
