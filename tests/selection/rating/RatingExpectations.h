#pragma once
// Hand-worked expectations of the rating tests: the coil input a pass must build for the fixture units,
// the coil calculation run on it directly, and the conversion of its result into the unit's captions with
// the fixture's exact factors and the patterns' rounding (halves away from zero).

#include "engine/coil/CoilEntry.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/RatingData.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/selection/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace selvane::selection::fixtures {

class RecordingNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

inline double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

using ::selvane::testing::ImperialCaptions;
using ::selvane::testing::InternationalCaptions;

inline bool IsInternational(const engine::UnitCaptions& captions) {
    return captions.Temp == "°C";
}

// A coil result converted by hand into the unit's captions with the fixture's factors.
inline engine::SpeedPerformance HandConverted(const engine::CoilResult& out,
                                              const engine::UnitCaptions& captions) {
    const bool si = IsInternational(captions);
    const auto temp = [&](double f) { return RoundedTo(si ? (f - 32) / 1.8 : f, 2); };
    engine::SpeedPerformance block;
    block.AFR = RoundedTo(si ? out.AirFlow * kCfmToLps : out.AirFlow, 0);
    block.TotCap = RoundedTo(si ? out.TotCap * kBtuhToKw : out.TotCap, 2);
    block.SenCap = RoundedTo(si ? out.SenCap * kBtuhToKw : out.SenCap, 2);
    block.ldb = temp(out.AirOut.DB);
    block.lwb = temp(out.AirOut.WB);
    block.EWT = temp(out.EWT);
    block.LWT = temp(out.LWT);
    block.wfr = RoundedTo(si ? out.FlowRate * kUsgpmToLps : out.FlowRate, 3);
    block.wpd = RoundedTo(si ? out.WPD * kFtwgToKpa : out.WPD, 2);
    return block;
}

inline void ExpectBlock(const engine::SpeedPerformance& actual, const engine::SpeedPerformance& expected,
                        const std::string& what) {
    EXPECT_NEAR(actual.AFR, expected.AFR, 1e-9) << what;
    EXPECT_NEAR(actual.TotCap, expected.TotCap, 1e-9) << what;
    EXPECT_NEAR(actual.SenCap, expected.SenCap, 1e-9) << what;
    EXPECT_NEAR(actual.ldb, expected.ldb, 1e-9) << what;
    EXPECT_NEAR(actual.lwb, expected.lwb, 1e-9) << what;
    EXPECT_NEAR(actual.EWT, expected.EWT, 1e-9) << what;
    EXPECT_NEAR(actual.LWT, expected.LWT, 1e-9) << what;
    EXPECT_NEAR(actual.wfr, expected.wfr, 1e-9) << what;
    EXPECT_NEAR(actual.wpd, expected.wpd, 1e-9) << what;
}

// Runs a coil calculation on the fixture's tables; the error code stays in the result.
inline engine::CoilResult Attempted(RatingData& data, engine::CoilInput in, bool heating) {
    RecordingNotifier notifier;
    const engine::CoilEnvironment env{data.enthalpy, data.fans, data.factors, notifier};
    engine::CoilResult out;
    out.AirFlow = in.AirFlow;
    bool ok = true;
    if (heating) {
        engine::CalcHeatingCoil(env, in, out, ok);
        out.SenCap = out.TotCap;
    } else {
        engine::CalcCoolingCoil(env, in, out, ok);
    }
    return out;
}

// The same for a calculation that must succeed.
inline engine::CoilResult Calculated(RatingData& data, engine::CoilInput in, bool heating) {
    engine::CoilResult out = Attempted(data, std::move(in), heating);
    EXPECT_EQ(out.Error, 0) << "coil error";
    return out;
}

} // namespace selvane::selection::fixtures
