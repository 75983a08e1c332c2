// A schedule sheet of 500 selected units with every Proposed item chosen, over the demo databases of the
// program folder: headings, every row with its dimension and weight look-ups, the finish.

#include "reports/schedule/ScheduleMeasures.h"
#include "reports/schedule/ScheduleSheet.h"

#include "platform/workbook/Workbook.h"

#include <benchmark/benchmark.h>

namespace {

using namespace selvane;

std::vector<engine::UnitRecord> Units() {
    std::vector<engine::UnitRecord> units;
    for (int i = 1; i <= 500; ++i) {
        engine::UnitRecord unit;
        unit.unitTag = "FCU-" + std::to_string(i);
        // QBRA and QDRU units in turn, so both dimension tables are read; the last one is a QBRA unit.
        const bool qbra = i % 2 == 0;
        unit.series = qbra ? "QBRA" : "QDRU";
        unit.range = qbra ? "CE" : "CB";
        unit.model = qbra ? "05" : "12";
        unit.Type = "Std";
        unit.CoilType = "CC";
        unit.rows = 3;
        unit.Speed = "High";
        unit.Selected = true;
        unit.qty = 1;
        units.push_back(unit);
    }
    return units;
}

void BM_ScheduleSheet500UnitsEveryProposedItem(benchmark::State& state) {
    reports::ScheduleChoice choice;
    choice.specified[0] = true;
    choice.proposed.fill(true);
    const auto plan = reports::ScheduleColumnPlan(choice, {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"});
    const std::vector<engine::UnitRecord> units = Units();
    const workbook::Picture panel =
        workbook::LoadPicture(std::filesystem::path(SELVANE_PROGRAM_DIR) / "nc.bmp");
    for (auto _ : state) {
        workbook::Workbook book;
        workbook::Sheet& sheet = book.AddSheet("Schedule");
        reports::WriteScheduleHeadings(sheet, plan, "Bench");
        reports::WriteScheduleRows(sheet, plan, units, reports::ProductMeasures(SELVANE_PROGRAM_DIR),
                                   [&panel]() -> const workbook::Picture& { return panel; });
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_ScheduleSheet500UnitsEveryProposedItem)->Unit(benchmark::kMillisecond);

} // namespace
