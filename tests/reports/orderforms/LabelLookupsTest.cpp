// The power input look-up of the QBRA and QDRU labels on a small product database.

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
            " ('QBRA', 0, 'Medium', '08', 60), ('QBRA', 30, 'high', '08', 88), ('QDRU', 0, 'High', '08', "
            "120)");
        productDb_.Open(ProgramFolder() / "FCU.dat");
    }
    db::Connection productDb_;
};

TEST_F(LabelLookups, FanPowerInputIsTheLowestEspHighSpeedRow) {
    EXPECT_EQ(FanPowerInput(productDb_, "08", "QBRA"), 80.0F);
    EXPECT_EQ(FanPowerInput(productDb_, "08", "QDRU"), 120.0F);
    EXPECT_EQ(FanPowerInput(productDb_, "10", "QBRA"), std::nullopt);
}

} // namespace
} // namespace selvane::reports
