#pragma once
// The rows of the KRVE catalogue page: every size of a range at High, Medium and Low speed, rated from the
// catalogue tables through the same size rating as the candidate search and the pick (RateKrveSize) with
// the page's options, and shown in the captions of the catalogue window.

#include "engine/messages/Notifier.h"
#include "selection/rating/RatingData.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace selvane::catalogue {

struct KrvePageInputs {
    std::string series = "KRVE"; // the series list's text, for the designation
    std::string range;           // "CC", "HW", "FM" or "CM" as the range list shows it
    bool districtCooling = false;
    bool fiftyHertz = true;
    std::string coating; // fin coating: "" (standard fin), "Blue", "Gold" or "Copper"
    // Chilled-water conditions in the caption of `temp`: entering air dry and wet bulb, entering and
    // leaving water.
    double dryBulb = 0;
    double wetBulb = 0;
    double enteringWater = 0;
    double leavingWater = 0;
    // Captions of the page: temperature, air flow, capacity, water flow, water pressure drop.
    std::string temp = "°F";
    std::string flow = "cfm";
    std::string duty = "Btuh";
    std::string waterFlow = "USgpm";
    std::string pressureDrop = "ft.wg";
};

// One row: designation, speed ("High", "Medium", "Low"), and air flow, total and sensible capacity,
// leaving dry and wet bulb, water flow, water pressure drop and fan power (W), rounded to 0, 2, 2, 1, 1,
// 3, 2 and 1 decimals; none where the catalogue could not rate the row (the page shows "-").
struct KrvePageRow {
    std::string model;
    std::string speed;
    std::optional<std::array<float, 8>> values;
};

struct KrvePageRows {
    std::string refusal;        // why no page can be made (nothing rated): "" when the rows stand
    std::vector<KrvePageRow> rows;
    std::optional<int> coilRows; // the coil rows of the last size whose geometry was found
    std::string noRowsReason;    // why no size has a row, when none has: "" when there are rows
};

// Rates the page: every row the catalogue rates is written, whatever its water pressure drop. A size whose
// first catalogue capacity look-up finds nothing ends at the speed where that happens (no row for it or the
// speeds after it); a size without coil geometry, and a row whose later look-ups miss, show "-". Refused,
// with a message naming the difference and the differences the catalogue rates, when the water temperature
// difference is not within them. Throws db::DbError for a missing table.
KrvePageRows RateKrvePage(selection::RatingData& data, engine::Notifier& notifier, const KrvePageInputs& inputs);

} // namespace selvane::catalogue
