/*
 * Chooses between the air flow listed at exactly this ESP and the curve's value.
 */
#include "engine/fan/ListedAirFlow.h"

namespace selvane::engine {

double ListedAirFlow(const FanTables& tables, std::string_view series, std::string_view size,
                     std::string_view speed, int rows, bool standardMotor, double espPa, double curveAirFlow,
                     ListedAirFlowRule rule) {
    const FandataRow* row =
        tables.FindFandata(series, size, speed, rows, standardMotor ? "STANDARD" : "DC", espPa);
    if (row == nullptr)
        return curveAirFlow;
    if (rule == ListedAirFlowRule::ListedFirst)
        return row->airflowCfm;
    // With 400 listed, a curve value of 410 or 400 gives 398, while 390 stays 390.
    return row->airflowCfm <= curveAirFlow ? row->airflowCfm - 2 : curveAirFlow;
}

} // namespace selvane::engine
