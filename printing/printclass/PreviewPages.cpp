/*
 * Names, writes and deletes the bitmap files that carry the pages to the preview window.
 * PreviewPageFile builds the names and IsPreviewPageName has to recognise them, or
 * DeletePreviewPages would leave pages behind.
 */
#include "printing/printclass/PreviewHost.h"

#include "printing/printclass/PrintFailure.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <string>
#include <system_error>
#include <vector>

namespace selvane::printing {

namespace fs = std::filesystem;

fs::path PreviewPageFile(const fs::path& folder, int index) {
    return folder / ("PPview" + std::to_string(index) + ".bmp");
}

void WritePreviewPage(const QImage& page, const fs::path& folder, int index) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding goes to memory first, so a failure here touches no file and the full length is
    // known for the check of the write. The message counts pages from 1, the index from 0.
    if (!page.save(&buffer, "BMP")) {
        throw PrintFailure("The preview page " + std::to_string(index + 1) + " could not be drawn.");
    }
    QFile file(QString::fromStdString(PreviewPageFile(folder, index).string()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
        file.flush()) {
        return;
    }
    // Read before close() and remove(), which can reset the error text.
    const std::string reason = file.errorString().toStdString();
    if (file.isOpen()) {
        file.close();
        file.remove();
    }
    throw PrintFailure("The preview pages could not be written into the temporary folder \"" +
                       folder.string() + "\": " + reason + ".");
}

namespace {

// The length test keeps prefix and suffix from overlapping; "PPview.bmp" is the shortest match,
// and case counts.
bool IsPreviewPageName(const std::string& name) {
    constexpr std::string_view prefix = "PPview";
    constexpr std::string_view suffix = ".bmp";
    return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

void DeletePreviewPages(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> pages;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsPreviewPageName(it->path().filename().string())) {
            pages.push_back(it->path());
        }
    }
    // Removal waits until the walk is over, so the iterator never runs over a folder that is
    // changing.
    for (const fs::path& page : pages) {
        fs::remove(page, error);
    }
}

} // namespace selvane::printing
