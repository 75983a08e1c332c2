// The label look-ups of the QBRA and QDRU order forms on a small product database.

#include "reports/LabelLookups.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

class LabelLookups : public testing::ProductDatabaseFixture {
protected:
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        Run("INSERT INTO FanData VALUES ('QBRA', 60, 'High', '08', 95), ('QBRA', 0, 'High', '08', 80),"
            " ('QBRA', 0, 'Medium', '08', 60), ('QBRA', 30, 'high', '08', 88), ('QDRU', 0, 'High', '08', 120);"
            "INSERT INTO WaterVolume VALUES ('QBRA', '08', '3', 1.25), ('QBRA', '08', 'X', 1.9),"
            " ('QDRU', '08', 'A', 0.7);"
            "INSERT INTO DimensionQBRA (Range, Size, Option, \"3RNet\", \"4RNet\", xrnet) VALUES"
            " ('CE', '08', 'S', 30.5, 31.5, 33), ('CE', '08', 'E', 31.7, 32.7, 34.2),"
            " ('CB', '08', 'S', 28, 29, 30)");
        productDb_.Open(ProgramFolder() / "FCU.dat");
    }
    db::Connection productDb_;
};

TEST_F(LabelLookups, FanPowerInputIsTheLowestEspHighSpeedRow) {
    EXPECT_EQ(FanPowerInput(productDb_, "08", "QBRA"), 80.0F);
    EXPECT_EQ(FanPowerInput(productDb_, "08", "QDRU"), 120.0F);
    EXPECT_EQ(FanPowerInput(productDb_, "10", "QBRA"), std::nullopt);
}

TEST_F(LabelLookups, WaterContentByRowsCode) {
    EXPECT_EQ(WaterContent(productDb_, "08", "3", "QBRA"), 1.25F);
    EXPECT_EQ(WaterContent(productDb_, "08", "X", "QBRA"), 1.9F);
    EXPECT_EQ(WaterContent(productDb_, "08", "A", "QDRU"), 0.7F);
    EXPECT_EQ(WaterContent(productDb_, "08", "4", "QBRA"), std::nullopt);
}

struct WeightCase {
    const char* name;
    const char* range;
    const char* rows;
    const char* coilType;
    const char* optionRow;
    std::optional<float> weight;
};

class QbraWeight : public LabelLookups, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(QbraWeight, ReadsTheRowOfRangeSizeAndOption) {
    const WeightCase& c = GetParam();
    EXPECT_EQ(UnitWeightQBRA(productDb_, "08", c.range, c.rows, c.coilType, c.optionRow), c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QbraWeight,
    ::testing::Values(WeightCase{"ThreeRows", "CB", "3", "CC", "", 28.0F},
                      WeightCase{"FourRows", "CB", "4", "CC", " ", 29.0F},
                      WeightCase{"VeReadsCe", "VE", "3", "CC", "S", 30.5F},
                      WeightCase{"ExtendedDrainPanRow", "CE", "4", "CC", "E", 32.7F},
                      WeightCase{"HeatingCoilTakesXrnetWhateverTheRows", "CE", "3", "HC", "E", 34.2F},
                      WeightCase{"HeatingCoilWithRowsA", "CE", "A", "HC", "", 33.0F},
                      WeightCase{"CoolingWithRowsAIsZero", "CE", "A", "CC", "", 0.0F},
                      WeightCase{"MissingOptionRowIsEmpty", "CB", "3", "CC", "ET", std::nullopt},
                      WeightCase{"MissingRangeIsEmpty", "VC", "3", "CC", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::reports
