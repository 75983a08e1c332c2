#include "selection/rating/SpeedResult.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

namespace selvane::selection {

double StoredValue(const engine::ConversionTable& conversion, double value, std::string_view engineCaption,
                   std::string_view displayCaption, std::string_view pattern) {
    return rt::Val(
        rt::Format(engine::UnitConvert(conversion, value, engineCaption, displayCaption), pattern));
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
