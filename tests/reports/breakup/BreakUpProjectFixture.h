#pragma once
// A program folder of its own for the break-up tests: the demo product database and the break-up
// templates copied from the build's program folder (so a test may change prices), and a project whose
// unit file each test writes.

#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"
#include "reports/breakup/PriceBreakUp.h"
#include "tests/fixtures/ProgramFolderFixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace selvane::reports::testing {

class BreakUpProjectFixture : public selvane::testing::ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        const std::filesystem::path built = SELVANE_PROGRAM_DIR;
        for (const char* file :
             {"FCU.dat", "PriceBreakUp.xlsx", "PriceBreakUpQDRU.xlsx", "PriceBreakUpKRVE.xlsx"}) {
            std::filesystem::copy_file(built / file, Folder() / file);
        }
        std::filesystem::create_directories(Folder() / "projects");
    }

    engine::ProjectFiles Project() const { return engine::ProjectFiles(Folder() / "projects", "Tower A"); }

    BreakUpProject Request(bool* sqPriceWarned = nullptr) const {
        return {Folder(), Project(), "Tower A", sqPriceWarned};
    }

    // A unit with 3 coil rows, priced 1200, selected, with the flags named ("Opt1", "sq3"), of a size its
    // series has prices for: QBRA 05, QDRU 12, KRVE 03 (a size of the KRVE range HW).
    static engine::UnitRecord Unit(std::string tag, std::string series, std::string range,
                                   const std::vector<const char*>& flags = {}, bool selected = true) {
        engine::UnitRecord unit;
        unit.unitTag = std::move(tag);
        unit.series = std::move(series);
        unit.range = std::move(range);
        unit.model = unit.series == "QDRU" ? "12" : unit.series == "KRVE" ? "03" : "05";
        unit.rows = 3;
        unit.qty = 2;
        unit.UnitMLP = "1200";
        unit.noman = unit.series + "-" + unit.range + unit.model;
        unit.Selected = selected;
        for (const std::string flag : flags) {
            if (flag.starts_with("Opt")) {
                unit.Opt.at(std::stoul(flag.substr(3)) - 1) = true;
            } else {
                unit.sq.at(std::stoul(flag.substr(2)) - 1) = true;
            }
        }
        return unit;
    }

    void Add(const engine::UnitRecord& unit) const { engine::AppendUnitRecord(Project(), unit); }

    // A record never written, as a unit file may hold one between units.
    void AddNeverWrittenRecord() const {
        std::ofstream file(Project().UnitsPath(), std::ios::binary | std::ios::app);
        file << std::string(engine::UnitRecord::kRecordLength, '\0');
    }

    // The report as the engineer gets it: saved and read back.
    workbook::Workbook SavedAndRead(const workbook::Workbook& book) const {
        const std::filesystem::path file = Folder() / "written.xlsx";
        workbook::SaveXlsx(book, file);
        workbook::Workbook read = workbook::ReadXlsx(file);
        std::filesystem::remove(file);
        return read;
    }
};

} // namespace selvane::reports::testing
