// The case-blind file lookup shared by the database files, the templates and the pictures: the exact
// name first, then the name in other case, regular files of the folder only, and never a name that leads
// out of the folder.

#include "platform/runtime/FileInFolder.h"

#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace selvane::rt {
namespace {

namespace fs = std::filesystem;

class FileInFolderTest : public testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        fs::create_directories(Drawings() / "Sub");
        for (const fs::path& file :
             {Drawings() / "VCi.jpg", Drawings() / "Sub" / "x.jpg", Folder() / "secret.jpg"}) {
            std::ofstream(file) << "picture";
        }
    }
    fs::path Drawings() const { return Folder() / "Drawings"; }
};

TEST_F(FileInFolderTest, FindsTheNameInAnyCaseInsideTheFolderOnly) {
    for (const char* name : {"VCi.jpg", "VCI.jpg", "vci.JPG"}) {
        EXPECT_EQ(FindFileIgnoringCase(Drawings(), name), Drawings() / "VCi.jpg") << name;
    }
    for (const char* refused : {"", ".", "..", "missing.jpg", "secret.jpg", "../secret.jpg", "..\\secret.jpg",
                                "sub/x.jpg", "Sub\\x.jpg", "sub", "Sub"}) {
        EXPECT_FALSE(FindFileIgnoringCase(Drawings(), refused).has_value()) << refused;
    }
}

TEST_F(FileInFolderTest, PrefersTheExactNameOverOneInOtherCase) {
    std::ofstream(Drawings() / "vci.jpg") << "other";
    EXPECT_EQ(FindFileIgnoringCase(Drawings(), "vci.jpg"), Drawings() / "vci.jpg");
    EXPECT_EQ(FindFileIgnoringCase(Drawings(), "VCi.jpg"), Drawings() / "VCi.jpg");
}

TEST_F(FileInFolderTest, AMissingFolderFindsNothing) {
    EXPECT_FALSE(FindFileIgnoringCase(Folder() / "none", "VCi.jpg").has_value());
}

} // namespace
} // namespace selvane::rt
