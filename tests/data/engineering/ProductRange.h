#pragma once
// The product range as the program names it, and a small reader of the built databases, for the tests
// of the shipped data.

#include "platform/db/Database.h"

#include <string>
#include <vector>

namespace selvane::datatest {

using Row = std::vector<db::Value>;

// Every row of `statement` on the database file `file` of the program folder ("FCU.dta", "FCU.dat",
// "Valve.mdb"), with `params` bound to its '?' placeholders.
std::vector<Row> Query(const std::string& file, const std::string& statement,
                       const std::vector<db::Value>& params = {});

// The size codes of a series ("QBRA", "QDRU", "ZOLT") and of a KRVE range ("CC", "HW", "FM", "CM").
const std::vector<std::string>& SeriesSizes(const std::string& series);
const std::vector<std::string>& KrveSizes(const std::string& range);

extern const std::vector<std::string> kCoilSeries; // QBRA, QDRU, ZOLT
extern const std::vector<std::string> kKrveRanges; // CC, HW, FM, CM
extern const std::vector<std::string> kFanSpeeds;  // High, mid, Low: the fan-data spelling
extern const std::vector<std::string> kUnitTypes;  // STANDARD, DC

// Coil rows with fan data: QBRA and ZOLT 3 and 4, QDRU also 5 (the 4+1 arrangement).
std::vector<int> FanRows(const std::string& series);
// The ESP grid points (Pa) the fan look-up reads for a series, size and fan-data speed.
std::vector<int> EspGrid(const std::string& series, const std::string& size, const std::string& speed);

// KRVE catalogue model number of a range and size (FM and CM share theirs), and the catalogue series code.
int KrveModel(const std::string& range, const std::string& size);
int KrveSeriesCode(const std::string& range);

} // namespace selvane::datatest
