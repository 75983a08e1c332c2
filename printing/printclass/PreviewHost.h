#pragma once

#include <filesystem>

class QImage;
class QWidget;

namespace selvane::printing {

// Shows the preview pages of a document: the preview window, or in tests a stand-in.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // Shows the page files PPview0.bmp ... PPview<lastPage>.bmp of `pageFolder`, modally when `modal` is 1,
    // and returns once the engineer printed or closed (at once in the print mode "Project"). True when the
    // engineer chose Print: the report is then drawn again on the printer. Closing deletes the page files.
    virtual bool ShowPreview(const std::filesystem::path& pageFolder, int lastPage, int modal,
                             QWidget* owner) = 0;
};

// The page file of page `index` (from 0): "PPview<index>.bmp" in `folder`.
std::filesystem::path PreviewPageFile(const std::filesystem::path& folder, int index);

// Writes `page` as the page file of page `index` into `folder`. A page that cannot be written throws
// PrintFailure naming the folder and the reason (a missing folder, a file in its place, no permission, a
// full disk), and leaves no part of the file: the preview would show an empty page in its place.
void WritePreviewPage(const QImage& page, const std::filesystem::path& folder, int index);

// Deletes every file of `folder` whose name matches PPview*.bmp, also those another document left.
void DeletePreviewPages(const std::filesystem::path& folder);

} // namespace selvane::printing
