/*
 * Gives the data tests their list of products and their access to the databases. The size, row and
 * pressure functions supply the values that the tests loop over, and those values go into Query as
 * parameters or into keys compared with its rows. Series, ranges and speeds must be spelled as in
 * the lists here, since the functions compare them exactly.
 */
#include "ProductRange.h"

#include <map>
#include <stdexcept>

namespace selvane::datatest {

std::vector<Row> Query(const std::string& file, const std::string& statement,
                       const std::vector<db::Value>& params) {
    // Each call opens its own connection, so no state passes between queries. A statement that
    // finds nothing returns an empty list.
    db::Connection connection;
    connection.Open(std::string(SELVANE_PROGRAM_DIR) + "/" + file);
    db::Recordset rs;
    rs.Open(connection, statement, params);
    std::vector<Row> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Row row;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            row.push_back(rs.Field(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<std::string> kCoilSeries = {"QBRA", "QDRU", "ZOLT"};
const std::vector<std::string> kKrveRanges = {"CC", "HW", "FM", "CM"};
const std::vector<std::string> kFanSpeeds = {"High", "mid", "Low"};
const std::vector<std::string> kUnitTypes = {"STANDARD", "DC"};

const std::vector<std::string>& SeriesSizes(const std::string& series) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An unknown series makes at() throw std::out_of_range.
    static const std::map<std::string, std::vector<std::string>> sizes = {
        {"QBRA", {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"}},
        {"QDRU", {"08", "10", "12", "14", "16", "18", "20"}},
        {"ZOLT", {"08", "10", "12", "14", "16", "18", "20"}},
    };
    return sizes.at(series);
}

const std::vector<std::string>& KrveSizes(const std::string& range) {
    static const std::map<std::string, std::vector<std::string>> sizes = {
        {"HW", {"03", "04", "06", "08"}},
        {"CC", {"09", "12", "18", "24", "30"}},
        {"FM", {"12", "18", "24", "30", "36"}},
        {"CM", {"12", "18", "24", "30", "36"}},
    };
    return sizes.at(range);
}

std::vector<int> FanRows(const std::string& series) {
    return series == "QDRU" ? std::vector<int>{3, 4, 5} : std::vector<int>{3, 4};
}

std::vector<int> EspGrid(const std::string& series, const std::string& size, const std::string& speed) {
    if (series == "QBRA") {
        return {0, 30, 60};
    }
    // Every band up to 100 Pa; above it, only the sizes 14 to 20 at speeds other than High.
    const int top = speed != "High" && std::stoi(size) >= 14 ? 200 : 100;
    // Size 14 at mid gives 20, 40 and so on to 200, ten points; at High it stops at 100, five
    // points.
    std::vector<int> grid;
    for (int esp = 20; esp <= top; esp += 20) {
        grid.push_back(esp);
    }
    return grid;
}

int KrveModel(const std::string& range, const std::string& size) {
    static const std::map<std::string, int> models = {
        {"HW03", 19}, {"HW04", 20}, {"HW06", 21}, {"HW08", 22}, {"CC09", 23}, {"CC12", 24}, {"CC18", 25},
        {"CC24", 26}, {"CC30", 27}, {"FM12", 14}, {"FM18", 15}, {"FM24", 16}, {"FM30", 17}, {"FM36", 18},
    };
    // CM borrows the FM entries: CM12 is looked up as FM12 and gives 14. A pair not listed throws.
    return models.at((range == "CM" ? std::string("FM") : range) + size);
}

int KrveSeriesCode(const std::string& range) {
    if (range == "CC") {
        return 6;
    }
    if (range == "HW") {
        return 5;
    }
    // FM and CM end here, as would any other text; unlike KrveModel, this function does not reject
    // an unknown range.
    return 4;
}

} // namespace selvane::datatest
