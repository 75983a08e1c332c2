// The demo product data read the way the program reads it: through the database layer, with the key
// texts as the unit record holds them (series and type codes padded with a blank), positioned by the
// layer's Find and Filter, and fields read by position where the program reads them by position.
#include "ProductDb.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace selvane::testdata {
namespace {

using db::Value;

// One lookup: the statement with its parameters in the order of the question marks, then an
// optional filter, an optional search, and the field to read from the row reached.
struct StatementCase {
    std::string name;
    std::string statement;
    std::vector<Value> params;
    std::vector<std::pair<std::string, Value>> filter; // empty: no filter
    std::vector<std::pair<std::string, Value>> find;   // empty: the first row
    std::string field;                                 // a column name, or a position written as digits
    // A lower limit, not the expected value: with 300, any price from 300 up passes, so the demo
    // prices can change without touching the cases.
    double atLeast;
};

// GoogleTest calls this to print a parameter. Without it a failing case would be shown as raw
// bytes.
void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

// A field named "#<n>" is read by position n, any other by its column name.
const Value& Read(const db::Recordset& rs, const std::string& field) {
    // The mark is needed because some columns have digits as their names: "05" reads the column
    // called 05, while "#15" reads position 15. A lone "#" is taken as a column name.
    if (field.size() > 1 && field[0] == '#')
        return rs.Field(std::stoi(field.substr(1)));
    return rs.Field(field);
}

class ProductStatements : public testing::TestWithParam<StatementCase> {};

// Follows one case from opening the database to reading the field. Each step that could leave no
// usable row is asserted, so a failure shows where the lookup broke down and the field is not read
// without a row.
TEST_P(ProductStatements, FindTheirRow) {
    const auto& c = GetParam();
    // Each case opens its own connection and recordset, so no filter or position carries over from
    // another case. The recordset is declared after the connection and is therefore destroyed
    // before it.
    db::Connection connection;
    db::OpenConnection(connection, ProgramDir() + "/FCU.dat");
    db::Recordset rs;
    db::OpenRecordset(rs, connection, c.statement, c.params);
    // The filter is set before the search, as in "FinCoatingRow", where SQ = "A" narrows the rows
    // and Rem = "Blk" then picks one. An empty list skips its step.
    if (!c.filter.empty())
        rs.SetFilter(c.filter);
    if (!c.find.empty()) {
        ASSERT_TRUE(rs.Find(c.find));
    }
    // This matters most for cases without a search, where nothing else has shown that the
    // statement returned a row.
    ASSERT_FALSE(rs.IsEOF());
    const Value& value = Read(rs, c.field);
    // A null is reported as such here, before the conversion to a number below.
    ASSERT_FALSE(value.IsNull());
    EXPECT_GE(value.AsDouble(), c.atLeast);
}

// The spelling of keys and columns is part of what is tested: "QBRA " with its blank beside "KRVE"
// without one, "OPtion" beside "option", and a size given as the number 8 in one case and as the
// text "14" in another. Making them uniform would remove lookups from the test. The case names
// become test names and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    ProductData, ProductStatements,
    testing::Values(
        StatementCase{
            "CandidatePrice",
            "Select * From Models where type = ? and range = ? and series = ? and row = ? and Hz = ?",
            {"ST ", "CB", "QBRA ", "A", 50},
            {},
            {},
            "05",
            300},
        StatementCase{"KrveCandidatePrice",
                      "Select * From Models where type = ? and range = ? and series = ?",
                      {"DC ", "HW", "KRVE "},
                      {},
                      {},
                      "08",
                      300},
        StatementCase{"RegionEModelPrice",
                      "Select * From ModelsEU where type = ? and range = ? and row = ?",
                      {"ST ", "CB", "3"},
                      {},
                      {},
                      "18",
                      300},
        StatementCase{"OptionPriceByPosition",
                      "Select * From opt where series = ?",
                      {"QDRU "},
                      {},
                      {{"Opt", "CE"}},
                      "#15",
                      10},
        StatementCase{"UpgradeSizePrice",
                      "Select * From Models where type = ? and range = ? and row = ? and Hz = ?",
                      {"ST ", "CE", "3", 50},
                      {},
                      {},
                      "#12",
                      300},
        StatementCase{"FinCoatingRow",
                      "Select * From sqs where series = ?",
                      {"QBRA "},
                      {{"SQ", "A"}},
                      {{"Rem", "Blk"}},
                      "14",
                      10},
        StatementCase{"LimitsByPosition",
                      "Select * From Limits where series = ? order by value",
                      {"KRVE"},
                      {},
                      {{"VALUE", "EWBT"}},
                      "#3",
                      60},
        StatementCase{"SoundAtGridEsp",
                      "SELECT * From SOUNDPresQBRA where esp = ? order by esp",
                      {30},
                      {{"size", 8}, {"Speed", "High"}},
                      {},
                      "#10",
                      25},
        StatementCase{"KrveSound",
                      "SELECT * From SOUNDPresKRVE where RANGE = ?",
                      {"CC"},
                      {{"size", 24}, {"Speed", "Medium"}},
                      {},
                      "#10",
                      25},
        StatementCase{"FanMotors", "SELECT * From FanMotorQDRU where model = ?", {"16 "}, {}, {}, "#2", 1},
        StatementCase{"ContainerDimensions",
                      "Select * From DimensionQBRA",
                      {},
                      {{"Option", "ET"}},
                      {{"Size", "06"}},
                      "#3",
                      500},
        StatementCase{"LabelWeight",
                      "Select * From dimensionQBRA where range = ?",
                      {"CE"},
                      {{"size", "14"}},
                      {{"OPtion", "S "}},
                      "xrnet",
                      20},
        StatementCase{"QdruDetail",
                      "Select * From dimensionqdru where type = ?",
                      {"DC "},
                      {{"Size", "20"}},
                      {{"option", "ET"}},
                      "N4+1",
                      1},
        StatementCase{"KrveNetWeight",
                      "Select * From dimensionKRVE where range = ? and [size] = ?",
                      {"FM", "36"},
                      {},
                      {},
                      "Net Weight",
                      10},
        StatementCase{"HeaterPower",
                      "Select * From tblheater where series = ?",
                      {"QBRA "},
                      {},
                      {{"size", 6}},
                      "#2",
                      250},
        StatementCase{"WaterContent",
                      "Select * From WaterVolume  where series = ?",
                      {"QBRA"},
                      {{"size", "07"}},
                      {{"rows", "X "}},
                      "volume",
                      0.1},
        StatementCase{
            "KrveWaterContent",
            "SELECT WaterVolum as volume From WaterVolumeKRVE where range = ? and [Size] = ? and type = ?",
            {"CM", "30", "DC"},
            {},
            {},
            "volume",
            0.1},
        StatementCase{"MotorPowerInput",
                      "Select * From FanData where series = ? order by esp",
                      {"ZOLT"},
                      {{"speed", "high  "}},
                      {{"size", "20 "}},
                      "mpi",
                      50},
        StatementCase{"ControlsBand", "Select * From controls", {}, {}, {}, "u1000", 1}),
    [](const testing::TestParamInfo<StatementCase>& info) { return info.param.name; });

// Covers lookups whose result is a text, which the numeric limit of the cases above cannot check.
TEST(ProductStatements, HeaderMaterialAndDrawingTexts) {
    db::Connection connection;
    db::OpenConnection(connection, ProgramDir() + "/FCU.dat");
    db::Recordset rs;
    // The type is given without a padding blank here, while the series has one.
    db::OpenRecordset(rs, connection, "Select * from tblheader where series = ? and type = ?",
                      {"QDRU ", "Std"});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Field(2).AsText(), "Steel");
    // The same recordset is opened again for the second statement, so the checks on the header row
    // have to come before this line.
    db::OpenRecordset(rs, connection, "SELECT * From tbldrawing where series = ? and cond1 = ? and cond2 = ?",
                      {"QDRU", "mm", "hcdct"});
    ASSERT_FALSE(rs.IsEOF());
    // Reading the field by name and by position must give the same text, which fixes the column
    // "File" at position 4. Inserting a column before it would fail here.
    EXPECT_EQ(rs.Field("File").AsText(), rs.Field(4).AsText());
    // The drawing text must contain the value that was asked for as cond2, which ties the row
    // found to the request.
    EXPECT_NE(rs.Field(4).AsText().find("hcdct"), std::string::npos);
}

} // namespace
} // namespace selvane::testdata
