// The "Water Content" text: cooling coil alone, or cooling and heating content, per series.

#include "printing/dimensions/WaterContent.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::BandFixture;
using selvane::printing::testing::Unit;

namespace {

// Fills the water volume tables with a few rows and checks the exact text that WaterContentText
// returns for units read against them. SetUp runs before every case, so the rows are there when
// the test body opens its own connection to FCU.dat. Each Case gives the unit's fields and the
// expected text. The gaps in the rows count as much as the values: QBRA 06 has only an X row and
// 07 only a 3 row.
class WaterContentTest : public BandFixture {
protected:
    void SetUp() override {
        BandFixture::SetUp();
        // For QBRA the X row holds the total of both coils: size 05 gives 1.9 - 1.2 = 0.7 for
        // heating. Size 08 gives 2.4 - 1.5, which in binary doubles falls just short of 0.9, so
        // that case fails without rounding. The QDRU row of 9 must not show up in the heating case
        // with 2 rows, which expects an empty text.
        Product(R"(INSERT INTO WaterVolume (series, Size, Rows, volume) VALUES
            ('QBRA', '08', '3', 1.5), ('QBRA', '08', '4', 1.8), ('QBRA', '08', 'X', 2.4),
            ('QBRA', '05', '3', 1.2), ('QBRA', '05', 'X', 1.9),
            ('QBRA', '06', 'X', 1.9),
            ('QBRA', '07', '3', 1),
            ('QDRU', '12', '3', 2.1), ('QDRU', '12', '4', 2.6), ('QDRU', '12', '2', 9),
            ('QDRU', '12', 'A', 0.6), ('QDRU', '12', 'B', 0.7),
            ('ZOLT', '08', '3', 1), ('ZOLT', '08', '4', 1.3), ('ZOLT', '08', 'B', 0.4);
            INSERT INTO WaterVolumeKRVE (range, Size, type, WaterVolum) VALUES
            ('CC', '18', 'ST', 1.48), ('CC', '18', 'DC', 1.63))");
    }
};

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct Case {
    const char* name;
    const char* series;
    const char* range;
    const char* model;
    const char* type;
    const char* coilType;
    int rows;
    const char* text;
};

class WaterContentCases : public WaterContentTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WaterContentCases, Text) {
    const Case& c = GetParam();
    UnitRecord unit = Unit(c.series, c.range, c.model);
    unit.Type = c.type;
    unit.CoilType = c.coilType;
    unit.rows = static_cast<std::int16_t>(c.rows);
    selvane::db::Connection connection;
    connection.Open(ProgramFolder() / "FCU.dat");
    // Spaces count in the comparison: with no cooling row the heating text still starts with its
    // separator, " / 1.9".
    EXPECT_EQ(WaterContentText(connection, unit), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, WaterContentCases, ::testing::Values(
    Case{"QbraCoolingFourRows", "QBRA", "CB", "08", "Std", "CC", 4, "1.8"},
    Case{"QbraCoolingThreeRows", "QBRA", "CB", "08", "Std", "CC", 3, "1.5"},
    Case{"QbraCoolingWithoutRow", "QBRA", "CB", "06", "Std", "CC", 3, ""},
    Case{"QbraHeatingIsXLessCooling", "QBRA", "CB", "05", "Std", "HC", 3, "1.2 / 0.7"},
    Case{"QbraHeatingRoundedFromNumbers", "QBRA", "CB", "08", "Std", "HC", 3, "1.5 / 0.9"},
    Case{"QbraHeatingWithoutCoolingRow", "QBRA", "CB", "06", "Std", "HC", 3, " / 1.9"},
    Case{"QbraHeatingWithoutXRow", "QBRA", "CB", "07", "Std", "HC", 3, "1"},
    Case{"QdruCooling", "QDRU", "CB", "12", "Std", "CC", 3, "2.1"},
    Case{"QdruHeatingThreeRowsReadsA", "QDRU", "CB", "12", "Std", "HC", 3, "2.1 / 0.6"},
    Case{"QdruHeatingFourRowsReadsB", "QDRU", "CB", "12", "DC", "HC", 4, "2.6 / 0.7"},
    Case{"QdruHeatingOtherRows", "QDRU", "CB", "12", "Std", "HC", 2, ""},
    Case{"KrveStdAsST", "KRVE", "CC", "18", "Std", "HC", 3, "1.48"},
    Case{"KrveDC", "KRVE", "CC", "18", "DC", "CC", 3, "1.63"},
    Case{"KrveWithoutRow", "KRVE", "HW", "18", "Std", "CC", 3, ""},
    // A ZOLT unit is not rated, but its coil holds what the table gives, read as for QDRU.
    Case{"ZoltCoolingCoil", "ZOLT", "CB", "08", "Std", "CC", 3, "1"},
    Case{"ZoltHeatingCoilOfFourRows", "ZOLT", "CB", "08", "Std", "HC", 4, "1.3 / 0.4"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
