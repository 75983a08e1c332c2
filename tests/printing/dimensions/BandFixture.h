#pragma once
// A program folder with FCU.dat and FCU.dta built from their schemas, the "mm"/"inch" rows of tblConv,
// and a sheet context on it; tests add the rows they need.

#include "engine/records/UnitRecord.h"
#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/DrawingKey.h"
#include "tests/fixtures/ProgramFolderFixture.h"
#include "tests/printing/fixtures/BareUnit.h"

#include <string>

namespace selvane::printing::testing {

class BandFixture : public selvane::testing::ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        BuildDatabase("FCU.dat");
        BuildDatabase("FCU.dta");
        RunOn("FCU.dta", R"(INSERT INTO tblConv ("From", "To", multiplier) VALUES
                                ('mm', 'inch', 0.03937007874), ('inch', 'mm', 25.4))");
    }
    void Product(const std::string& sql) const { RunOn("FCU.dat", sql); }
    void Engineering(const std::string& sql) const { RunOn("FCU.dta", sql); }
    // The product database as the sheet's connection, opened on first use.
    db::Connection& ProductDb() {
        db::OpenConnection(productDb_, ProgramFolder() / "FCU.dat");
        return productDb_;
    }

    // The unit's block, with the drawing key the drawings give it.
    DimensionBlock Block(const engine::UnitRecord& unit) {
        const auto block = UnitDimensionBlock(ProductDb(), ProgramFolder(), unit, DrawingKey(unit));
        EXPECT_TRUE(block.has_value());
        return block.value_or(DimensionBlock{});
    }

private:
    db::Connection productDb_;
};

} // namespace selvane::printing::testing
