// The case-blind file lookup shared by the database files, the templates and the pictures: the exact
// name first, then the name in other case, regular files of the folder only, and never a name that leads
// out of the folder.

#include "platform/runtime/FileInFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace selvane::rt {
namespace {

namespace fs = std::filesystem;

class FileInFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        root_ = fs::temp_directory_path() / ("selvane-files-" + std::to_string(random()));
        fs::create_directories(Folder() / "Sub");
        for (const fs::path& file :
             {Folder() / "VCi.jpg", Folder() / "Sub" / "x.jpg", root_ / "secret.jpg"}) {
            std::ofstream(file) << "picture";
        }
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path Folder() const { return root_ / "Drawings"; }

    fs::path root_;
};

TEST_F(FileInFolderTest, FindsTheNameInAnyCaseInsideTheFolderOnly) {
    for (const char* name : {"VCi.jpg", "VCI.jpg", "vci.JPG"}) {
        EXPECT_EQ(FindFileIgnoringCase(Folder(), name), Folder() / "VCi.jpg") << name;
    }
    for (const char* refused : {"", ".", "..", "missing.jpg", "secret.jpg", "../secret.jpg", "..\\secret.jpg",
                                "sub/x.jpg", "Sub\\x.jpg", "sub", "Sub"}) {
        EXPECT_FALSE(FindFileIgnoringCase(Folder(), refused).has_value()) << refused;
    }
}

TEST_F(FileInFolderTest, PrefersTheExactNameOverOneInOtherCase) {
    std::ofstream(Folder() / "vci.jpg") << "other";
    EXPECT_EQ(FindFileIgnoringCase(Folder(), "vci.jpg"), Folder() / "vci.jpg");
    EXPECT_EQ(FindFileIgnoringCase(Folder(), "VCi.jpg"), Folder() / "VCi.jpg");
}

TEST_F(FileInFolderTest, AMissingFolderFindsNothing) {
    EXPECT_FALSE(FindFileIgnoringCase(root_ / "none", "VCi.jpg").has_value());
}

} // namespace
} // namespace selvane::rt
