/*
 * Coil results become the text rows of a candidate grid here. FiguresOfCoil copies a result in
 * engine units, and MakeGridRow converts those figures into the display captions and formats each
 * cell. BasisValue gives one figure of a coil result as an unrounded number in the display
 * caption, chosen by a basis code. Captions are trimmed before each conversion, so padded ones
 * work too.
 */
#include "selection/search/CandidateGrid.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::selection {

// Headings and cells are matched by position alone, so a column added or moved here must change in
// MakeGridRow as well. The last column, the tube velocity, has a blank heading.
const GridRow kGridHeadings{"S.No.",       "  Size",      " Rows",       "    AFR", " Tot. Duty",
                            "  Sen. Duty", "  OffCoilDB", " OffCoil WB", "   EWT",  "   LWT",
                            "     WFR",    "    WPD",     "  Unit MLP",  ""};

namespace {

// The common path of the formatted cells: convert from the engine caption, then apply the pattern.
std::string Shown(const engine::ConversionTable& conversion, double value, std::string_view from,
                  std::string_view to, std::string_view pattern) {
    return rt::Format(engine::UnitConvert(conversion, value, from, rt::Trim(to)), pattern);
}

// A duty column: whole Btuh in the heating passes when the caption is "Btuh", else the pattern.
std::string Duty(const engine::ConversionTable& conversion, double btuh, const std::string& caption,
                 std::string_view pattern, GridStyle style) {
    // No conversion is needed here because the figure is already in Btuh: 12345.67 shows as 12346,
    // where the pattern would give 12345.67.
    if (style == GridStyle::HeatingPass && rt::Trim(caption) == "Btuh")
        return rt::CStr(engine::RoundTo(btuh, 0));
    return Shown(conversion, btuh, "Btuh", caption, pattern);
}

} // namespace

// Formats to whole units and reads the text back: 812.6 becomes 813. A flow of 0 has no digits
// under this pattern and reads back as 0.
double RoundedAirFlow(const engine::ConversionTable& conversion, double airFlowCfm,
                      std::string_view caption) {
    // Rounded once, as the unit record stores it, so the grid row and the stored unit agree to the unit.
    return rt::Val(Shown(conversion, airFlowCfm, "cfm", caption, "######"));
}

// Codes are matched case-sensitively after trimming, and another code gives 0, which a caller
// can't tell from a true zero.
double BasisValue(const engine::ConversionTable& conversion, std::string_view basis,
                  const engine::UnitCaptions& captions, const engine::CoilResult& out) {
    const std::string b = rt::Trim(basis);
    if (b == "AFR")
        return engine::UnitConvert(conversion, out.AirFlow, "cfm", rt::Trim(captions.AFR));
    if (b == "TC")
        return engine::UnitConvert(conversion, out.TotCap, "Btuh", rt::Trim(captions.cap));
    if (b == "SC")
        return engine::UnitConvert(conversion, out.SenCap, "Btuh", rt::Trim(captions.cap));
    return 0;
}

GridRow MakeGridRow(const engine::ConversionTable& conversion, const engine::UnitCaptions& captions,
                    int serial, const CandidateFigures& f, GridStyle style) {
    // The heating pass keeps up to six decimals, so a flow of 0.1234 shows in full instead of as
    // 0.123.
    const std::string waterFlowPattern = style == GridStyle::HeatingPass ? "##0.00####" : "##0.00#";
    // The air flow passes through a number instead of being shown as formatted text, so a zero
    // flow doesn't leave its cell blank.
    return {std::to_string(serial),
            f.size,
            f.rowsCode,
            rt::CStr(static_cast<float>(RoundedAirFlow(conversion, f.airFlowCfm, captions.AFR))),
            Duty(conversion, f.totalBtuh, captions.cap, "#######.00", style),
            Duty(conversion, f.sensibleBtuh, captions.cap, "######.00", style),
            Shown(conversion, f.leavingDryBulbF, "°F", captions.Temp, "###.0"),
            Shown(conversion, f.leavingWetBulbF, "°F", captions.Temp, "###.0"),
            Shown(conversion, f.ewtF, "°F", captions.Temp, "###.0"),
            Shown(conversion, f.lwtF, "°F", captions.Temp, "###.0"),
            Shown(conversion, f.waterFlowUsgpm, "USgpm", captions.wfr, waterFlowPattern),
            Shown(conversion, f.wpdFtWg, "ft.wg", captions.wpd, "##0.00"),
            rt::Format(f.listPrice, "##000.00"),
            rt::CStr(engine::RoundTo(f.tubeVelocityFtS, 3))};
}

// The list price isn't part of a coil result and is not set here; the caller has to fill it in
// before MakeGridRow formats it.
CandidateFigures FiguresOfCoil(const engine::CoilResult& out, std::string rowsCode) {
    CandidateFigures f;
    f.size = out.Size;
    f.rowsCode = std::move(rowsCode);
    f.airFlowCfm = out.AirFlow;
    f.totalBtuh = out.TotCap;
    f.sensibleBtuh = out.SenCap;
    f.leavingDryBulbF = out.AirOut.DB;
    f.leavingWetBulbF = out.AirOut.WB;
    f.ewtF = out.EWT;
    f.lwtF = out.LWT;
    f.waterFlowUsgpm = out.FlowRate;
    f.wpdFtWg = out.WPD;
    f.tubeVelocityFtS = out.TubeVelocity;
    return f;
}

} // namespace selvane::selection
