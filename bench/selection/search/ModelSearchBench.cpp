// A whole model search per series over the demo databases of the program folder: every size of the range
// rated, database look-ups (coil rows, catalogue rows, prices) included; the tables are loaded once, as the
// window loads them.

#include "engine/messages/Notifier.h"
#include "selection/search/ModelSearch.h"

#include <benchmark/benchmark.h>

namespace {

using namespace selvane;
using namespace selvane::selection;

// Times whole model searches for four series, in cases that differ in coil type, entering air and
// water basis. Each case builds its request with Request before the clock starts and hands it to
// Search, which repeats the same search on the tables shared through Data. KRVE requests go to
// SearchCatalogueModels, the others to SearchModels. Messages of a search end in a notifier that
// does nothing.
class Silent : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

RatingData& Data() {
    // Loaded by the first call and kept until the process ends, so the benchmarks share one set of
    // tables through the reference.
    static RatingData data = LoadRatingData(SELVANE_PROGRAM_DIR);
    return data;
}

SearchRequest Request(const std::string& series, const std::string& rangeText, const std::string& coilType) {
    SearchRequest request;
    engine::UnitRecord& unit = request.unit;
    unit.series = series;
    // The code is the first two characters of the list text: "CB  Ceiling Concealed with Back
    // Plenum" gives "CB". The window inputs below keep the whole text.
    unit.range = rangeText.substr(0, 2);
    unit.Type = "Std";
    unit.CoilType = coilType;
    unit.Speed = "High";
    unit.Basis = "AFR";
    unit.AFR = 600;
    unit.CW.totcapopt = "LWT";
    unit.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "Pa"};
    SearchWindowInputs& w = request.window;
    w.tolerance1Percent = 50;
    w.tolerance2Percent = 50;
    // Filled by position, so the order of the numbers must follow the declaration of the struct.
    w.cooling = {80, 67, 45, 55, 0, 60};
    w.seriesText = series;
    w.rangeText = rangeText;
    w.speedText = "High";
    w.unitTypeText = "Standard";
    w.powerSupplyText = series == "KRVE" ? "220/240 50 Hz." : "220V/1P/50 Hz.";
    return request;
}

void Search(benchmark::State& state, const SearchRequest& request) {
    Silent notifier;
    const bool krve = request.window.seriesText == "KRVE";
    for (auto _ : state) {
        SearchResult result =
            krve ? SearchCatalogueModels(Data(), notifier, request) : SearchModels(Data(), notifier, request);
        // Keeps the result in use, so that the compiler cannot drop the search as dead code.
        benchmark::DoNotOptimize(result);
    }
}

void QbraCoolingOnly(benchmark::State& state) {
    Search(state, Request("QBRA", "CB  Ceiling Concealed with Back Plenum", "CC"));
}
void QdruWithHeating(benchmark::State& state) {
    Search(state, Request("QDRU", "CB  Ceiling Concealed with Back Plenum", "HC"));
}
void ZoltCoolingOnly(benchmark::State& state) {
    Search(state, Request("ZOLT", "CB  Ceiling Concealed with Back Plenum", "CC"));
}
void KrveCassette(benchmark::State& state) {
    Search(state, Request("KRVE", "CC  Cassette ", "CC"));
}
void KrveCassetteBetweenAirPoints(benchmark::State& state) {
    SearchRequest request = Request("KRVE", "CC  Cassette ", "CC");
    // Set after Request has filled the common conditions, so this case differs from KrveCassette
    // in these two values alone.
    request.window.cooling.EDB = 78;
    request.window.cooling.EWB = 65;
    Search(state, request);
}
void KrveWaterFlowBasis(benchmark::State& state) {
    SearchRequest request = Request("KRVE", "FM  Floor Mounted", "CC");
    // Replaces the "LWT" basis that Request sets and gives a flow with it. The range differs from
    // the cassette cases too, so the times do not compare the basis alone.
    request.unit.CW.totcapopt = "WFR";
    request.window.cooling.waterFlow = 2;
    Search(state, request);
}

BENCHMARK(QbraCoolingOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(QdruWithHeating)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoltCoolingOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(KrveCassette)->Unit(benchmark::kMillisecond);
BENCHMARK(KrveCassetteBetweenAirPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(KrveWaterFlowBasis)->Unit(benchmark::kMillisecond);

} // namespace
