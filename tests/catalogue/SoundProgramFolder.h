#pragma once
// A temporary program folder for the sound sheets: the demo databases and the sound sheet templates of
// the build's program folder, and the QBRA catalogue rows file when a test wants it.

#include "tests/catalogue/RowsRecord.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace selvane::catalogue::testing {

class SoundProgramFolder : public selvane::testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        const std::filesystem::path built = SELVANE_PROGRAM_DIR;
        for (const char* file : {"FCU.dat", "FCU.dta", "sound.xlsx", "soundPres.xlsx", "soundQDRU.xlsx",
                                 "soundPresQDRU.xlsx"})
            std::filesystem::copy_file(built / file, Folder() / file);
    }

    // The demo rows file of the build (90 QBRA records), or one of the test's own.
    void CopyDemoRowsFile() const {
        std::filesystem::copy_file(std::filesystem::path(SELVANE_PROGRAM_DIR) / "3Rstd.csv", Folder() / "3Rstd.csv");
    }
    void WriteRowsFile(const std::string& text) const {
        std::ofstream(Folder() / "3Rstd.csv", std::ios::binary) << text;
    }
};

} // namespace selvane::catalogue::testing
