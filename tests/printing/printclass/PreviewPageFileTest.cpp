// A preview page written on a full disk: the job is told which folder and why, and no part of the page file
// stays behind for the preview window to show as an empty page.
#include "printing/printclass/PreviewHost.h"
#include "printing/printclass/PrintFailure.h"
#include "tests/fixtures/FullDisk.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace selvane::printing {
namespace {

namespace fs = std::filesystem;

class PreviewPageFileTest : public testing::TemporaryFolderFixture {};

TEST_F(PreviewPageFileTest, FullDiskNamesTheFolderAndLeavesNoPartOfThePage) {
    QImage page(780, 1090, QImage::Format_RGB32); // a portrait page at 96 dpi, far more than the disk holds
    page.fill(Qt::white);
    const std::string said = testing::OnFullDisk(
        Folder(), [] {},
        [&] {
            std::string text;
            try {
                WritePreviewPage(page, Folder(), 0);
                text = "written";
            } catch (const PrintFailure& failure) {
                text = failure.what();
            }
            return text + (fs::exists(PreviewPageFile(Folder(), 0)) ? " | a page file is left" : "");
        });
    FULL_DISK_OR_SKIP(said);
    EXPECT_EQ(said, "The preview pages could not be written into the temporary folder \"" +
                        Folder().string() + "\": No space left on device.");
}

} // namespace
} // namespace selvane::printing
