#include "selection/rating/SpeedResult.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <optional>

namespace selvane::selection {

namespace {

// The decimals of a pattern of digits and a point only ("###.00", "##0.00#"); nothing for another one.
std::optional<int> PlainPatternDecimals(std::string_view pattern) {
    if (pattern.find_first_not_of("#0.") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// `value` rounded to `decimals` with halves away from zero, as Format and Val give it, computed without
// the text: the rounded number of hundredths (say) divided by the power of ten is the double nearest the
// formatted decimal, as reading it back gives. Nothing where the text's rounding of its 15 significant
// digits could decide otherwise: a value too near a half or too large for the difference to be seen here.
std::optional<double> RoundedAsFormatted(double value, int decimals) {
    static constexpr double kPowers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (decimals < 0 || decimals > 4 || !std::isfinite(value)) {
        return std::nullopt;
    }
    const double power = kPowers[decimals];
    const double scaled = std::fabs(value) * power;
    if (scaled >= 1e8) {
        return std::nullopt;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= 1e-6) {
        return std::nullopt;
    }
    const double rounded = fraction > 0.5 ? whole + 1.0 : whole;
    if (rounded == 0.0) {
        return 0.0; // never a negative zero: the text of a value rounding to zero has no sign
    }
    return std::copysign(rounded, value) / power;
}

} // namespace

double StoredValue(const engine::ConversionTable& conversion, double value, std::string_view engineCaption,
                   std::string_view displayCaption, std::string_view pattern) {
    const double converted = engine::UnitConvert(conversion, value, engineCaption, displayCaption);
    if (const auto decimals = PlainPatternDecimals(pattern)) {
        if (const auto rounded = RoundedAsFormatted(converted, *decimals)) {
            return *rounded;
        }
    }
    return rt::Val(rt::Format(converted, pattern));
}

engine::SpeedPerformance SpeedResultFromCoil(const engine::ConversionTable& conversion,
                                             const engine::UnitCaptions& captions,
                                             const engine::CoilResult& out) {
    const auto store = [&](double value, std::string_view from, const std::string& to,
                           std::string_view pattern) {
        return StoredValue(conversion, value, from, to, pattern);
    };
    engine::SpeedPerformance block;
    block.AFR = store(out.AirFlow, "cfm", captions.AFR, "######");
    block.TotCap = store(out.TotCap, "Btuh", captions.cap, "#######.00");
    block.SenCap = store(out.SenCap, "Btuh", captions.cap, "######.00");
    block.ldb = store(out.AirOut.DB, "°F", captions.Temp, "###.00");
    block.lwb = store(out.AirOut.WB, "°F", captions.Temp, "###.00");
    block.EWT = store(out.EWT, "°F", captions.Temp, "###.00");
    block.LWT = store(out.LWT, "°F", captions.Temp, "###.00");
    block.wfr = store(out.FlowRate, "USgpm", captions.wfr, "##0.00#");
    block.wpd = store(out.WPD, "ft.wg", captions.wpd, "##0.00");
    return block;
}

} // namespace selvane::selection
