// The numbered names of the reports: the first free one is taken, a file that has a name keeps its bytes,
// and a name that cannot be claimed leaves the written file for the caller.

#include "platform/runtime/FreeFileName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

namespace selvane::rt {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FreeFileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("selvane-names-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Written(const char* bytes) const {
        const fs::path file = folder_ / ".part";
        std::ofstream(file) << bytes;
        return file;
    }

    fs::path folder_;
};

TEST_F(FreeFileNameTest, TakesTheFirstFreeNumberAndKeepsTheFilesThere) {
    std::ofstream(folder_ / "Tower A Schedule.pdf") << "first";
    std::ofstream(folder_ / "Tower A Schedule (2).pdf") << "second";
    std::ofstream(folder_ / "Tower A Schedule (4).pdf") << "fourth";
    for (const char* expected : {"Tower A Schedule (3).pdf", "Tower A Schedule (5).pdf"}) {
        const fs::path written = Written(expected);
        const FreeFileName named = MoveToFreeName(written, folder_, "Tower A Schedule", ".pdf");
        EXPECT_EQ(named.outcome, FreeFileName::Outcome::Taken);
        EXPECT_EQ(named.path, folder_ / expected);
        EXPECT_EQ(Content(named.path), expected);
        EXPECT_FALSE(fs::exists(written));
    }
    EXPECT_EQ(Content(folder_ / "Tower A Schedule.pdf"), "first");
    EXPECT_EQ(Content(folder_ / "Tower A Schedule (2).pdf"), "second");
    EXPECT_EQ(Content(folder_ / "Tower A Schedule (4).pdf"), "fourth");
}

TEST_F(FreeFileNameTest, ANameThatCannotBeClaimedLeavesTheWrittenFile) {
    const fs::path written = Written("report");
    const FreeFileName named = MoveToFreeName(written, folder_ / "missing", "Tower A Schedule", ".xlsx");
    EXPECT_EQ(named.outcome, FreeFileName::Outcome::Failed);
    EXPECT_EQ(named.path, folder_ / "missing" / "Tower A Schedule.xlsx");
    EXPECT_EQ(named.error, ENOENT);
    EXPECT_EQ(Content(written), "report");
}

} // namespace
} // namespace selvane::rt
