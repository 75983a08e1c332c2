// The numbered names of the reports: the first free one is taken, a file that has a name keeps its bytes,
// and a name that cannot be claimed leaves the written file for the caller.

#include "platform/runtime/FreeFileName.h"

#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace selvane::rt {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with the nonempty texts
// used here fails for a missing file too.
std::string Content(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FreeFileNameTest : public testing::TemporaryFolderFixture {
protected:
    // The name is the same on each call, so a later call overwrites a file still lying there. The
    // stream is a temporary that closes at the end of its statement, which puts the bytes on disk
    // before the caller moves the file.
    fs::path Written(const char* bytes) const {
        const fs::path file = Folder() / ".part";
        std::ofstream(file) << bytes;
        return file;
    }
};

TEST_F(FreeFileNameTest, TakesTheFirstFreeNumberAndKeepsTheFilesThere) {
    std::ofstream(Folder() / "Tower A Schedule.pdf") << "first";
    std::ofstream(Folder() / "Tower A Schedule (2).pdf") << "second";
    std::ofstream(Folder() / "Tower A Schedule (4).pdf") << "fourth";
    // The passes build on each other: the first fills the gap at 3, so the second has to step over
    // 3 and 4 to reach 5. The expected name also serves as the content, which shows that the file
    // found there is the one just written.
    for (const char* expected : {"Tower A Schedule (3).pdf", "Tower A Schedule (5).pdf"}) {
        const fs::path written = Written(expected);
        const FreeFileName named = MoveToFreeName(written, Folder(), "Tower A Schedule", ".pdf");
        EXPECT_EQ(named.outcome, FreeFileName::Outcome::Taken);
        EXPECT_EQ(named.path, Folder() / expected);
        EXPECT_EQ(Content(named.path), expected);
        EXPECT_FALSE(fs::exists(written));
    }
    EXPECT_EQ(Content(Folder() / "Tower A Schedule.pdf"), "first");
    EXPECT_EQ(Content(Folder() / "Tower A Schedule (2).pdf"), "second");
    EXPECT_EQ(Content(Folder() / "Tower A Schedule (4).pdf"), "fourth");
}

TEST_F(FreeFileNameTest, ANameThatCannotBeClaimedLeavesTheWrittenFile) {
    const fs::path written = Written("report");
    const FreeFileName named = MoveToFreeName(written, Folder() / "missing", "Tower A Schedule", ".xlsx");
    EXPECT_EQ(named.outcome, FreeFileName::Outcome::Failed);
    // Even on failure the path holds the name that was tried, here the plain one without a number.
    EXPECT_EQ(named.path, Folder() / "missing" / "Tower A Schedule.xlsx");
    EXPECT_EQ(named.error, ENOENT);
    EXPECT_EQ(Content(written), "report");
}

} // namespace
} // namespace selvane::rt
