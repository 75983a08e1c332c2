#pragma once
// A temporary program folder with a copy of the demo product database, the engineering database and the
// pictures of the order forms, and a project "Tower" whose unit file a test writes.

#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookReader.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/ProgramFolderFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::reports::testing {

namespace fs = std::filesystem;

class OrderFormFixture : public selvane::testing::ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // The form rebuilds the work table of its own copy.
        selvane::testing::CopyBuiltProgramFiles(ProgramFolder(),
                                                {"FCU.dat", "FCU.dta", "lq.jpg", "hand.jpg"});
        fs::create_directories(Projects());
        engine::ProjectRecord header;
        header.Name = "Tower";
        header.ContractNo = "C-77";
        engine::WriteProjectRecord(Project(), header, engine::ProjectPresence::New);
    }

    fs::path Projects() const { return ProgramFolder() / "projects"; }
    engine::ProjectFiles Project() const { return engine::ProjectFiles(Projects(), "Tower"); }

    void WriteUnits(const std::vector<engine::UnitRecord>& units) const {
        fs::remove(Project().UnitsPath());
        for (std::size_t k = 0; k < units.size(); ++k) {
            engine::WriteRecord(engine::UnitsFile(Project()), k + 1, units[k]);
        }
    }

    // Consolidates the unit file and writes the order form of the series, then reads the file back.
    workbook::Workbook WriteAndRead(OrderSeries series, float multiplier = 0.85F,
                                    const std::string& region = "U") {
        db::Connection productDb;
        productDb.Open(ProgramFolder() / "FCU.dat");
        ConsolidateUnits(productDb, Projects(), "Tower");
        const OrderFormResult result =
            WriteProjectOrderForm(ProgramFolder(), "Tower", region, series, multiplier, warned_);
        notices_ = result.notices;
        file_ = result.file;
        return workbook::ReadWorkbook(result.file);
    }

    void RunOnProductDatabase(const std::string& sql) const { RunOn("FCU.dat", sql); }

    bool warned_ = false;
    std::vector<selection::Notice> notices_;
    fs::path file_;
};

} // namespace selvane::reports::testing
