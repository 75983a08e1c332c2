#pragma once
// Search requests of the tests: a unit as the input check leaves it, in Imperial captions with the ESP in
// Pa, and the window inputs that go with it.

#include "selection/search/SearchTypes.h"

#include <string>
#include <vector>

namespace selvane::selection::testing {

inline engine::UnitCaptions ImperialCaptions() {
    return {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "Pa"};
}

// A unit of `series` and range code `range` at 80/67 °F entering air, 45 °F water in and 55 °F out,
// basis "AFR" with the target `airFlowCfm`, High speed, Standard design, cooling only.
inline SearchRequest Request(const std::string& series, const std::string& rangeText, double airFlowCfm) {
    SearchRequest request;
    engine::UnitRecord& unit = request.unit;
    unit.series = series + " ";
    unit.range = rangeText.substr(0, 2);
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.Speed = "High";
    unit.Basis = "AFR";
    unit.AFR = airFlowCfm;
    unit.CW.TotCap = 12000;
    unit.CW.SenCap = 9000;
    unit.CW.totcapopt = "LWT";
    unit.unit = ImperialCaptions();
    SearchWindowInputs& w = request.window;
    w.tolerance1Percent = 0;
    w.tolerance2Percent = 0;
    w.cooling = {80, 67, 45, 55, 0, 60};
    w.altitude = 0;
    w.seriesText = series;
    w.rangeText = rangeText;
    w.speedText = "High";
    w.unitTypeText = "Standard";
    w.powerSupplyText = series == "KRVE" ? "220/240 50 Hz." : "220V/1P/50 Hz.";
    return request;
}

// The texts of one column of the candidates.
inline std::vector<std::string> Column(const SearchResult& result, std::size_t column) {
    std::vector<std::string> texts;
    for (const Candidate& c : result.candidates)
        texts.push_back(c.cells[column]);
    return texts;
}

} // namespace selvane::selection::testing
